import QtQuick
import Orvex.Platform
import Orvex.BaseLib
import Orvex.Browse
import Orvex.ReviewTool

// The sign-in card in the middle of the screen. Tab moves between the fields, Return signs in.
Element {
    name: "Login"
    anchors.fill: parent

    LoginViewComponent {
        usernameInput: email.input
        passwordInput: password.input
        loginButton: signIn
        versionLabel: version
        userFade: emailFade
        passFade: passwordFade
        loginFade: buttonFade
    }

    KeyboardSelectableGroupComponent {
        selectables: [email.input, password.input]
    }

    EnterKeyActionComponent {
        action: signIn
    }

    // Centred in the room that the top menu leaves.
    Rectangle {
        id: card
        readonly property real roomTop: Theme.touchTarget
        anchors.horizontalCenter: parent.horizontalCenter
        y: roomTop + Math.max(Theme.spaceS, (parent.height - roomTop - height) / 2)
        width: 560
        height: column.height + 2 * Theme.spaceM
        radius: 1.5 * Theme.radius
        color: Theme.paper
        border {
            width: Theme.hairline
            color: Theme.line
        }

        Column {
            id: column
            x: Theme.spaceL
            y: Theme.spaceM
            width: parent.width - 2 * x
            spacing: Theme.spaceS

            Rectangle {
                width: wordmark.width
                height: wordmark.height
                color: Theme.night
                radius: Theme.radiusSmall

                Wordmark {
                    id: wordmark
                    size: Theme.textHeading
                }
            }

            Label {
                width: parent.width
                text: "Design review"
                size: Theme.textTitle
                weight: Font.ExtraBold
                tracking: Theme.displayTracking
            }

            Label {
                width: parent.width
                text: "Sign in with the account of the review service."
                size: Theme.textSmall
                color: Theme.muted
                wraps: true
            }

            Item {
                width: 1
                height: Theme.spaceXS
            }

            Element {
                name: "EmailGroup"
                width: parent.width
                height: email.height

                CanvasGroupAlphaTweenComponent {
                    id: emailFade
                }

                Field {
                    id: email
                    name: "Email"
                    hint: "E-mail"
                    input.objectName: "EmailInput"
                }
            }

            Element {
                name: "PasswordGroup"
                width: parent.width
                height: password.height

                CanvasGroupAlphaTweenComponent {
                    id: passwordFade
                }

                Field {
                    id: password
                    name: "Password"
                    hint: "Password"
                    secret: true
                    input.objectName: "PasswordInput"
                }
            }

            Item {
                width: 1
                height: Theme.spaceXS
            }

            PillButton {
                id: signIn
                name: "LoginButton"
                width: parent.width
                text: "Sign in"

                CanvasGroupAlphaTweenComponent {
                    id: buttonFade
                }
            }

            Label {
                id: version
                name: "Version"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                size: Theme.textFine
                color: Theme.muted
            }
        }
    }
}
