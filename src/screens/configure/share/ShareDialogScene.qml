import QtQuick
import Orvex.Platform
import Orvex.Browse
import Orvex.Configure

// The share picture in a white frame over a red wipe. The targets lie under it when upright and beside it on its side.
Element {
    id: root

    readonly property bool landscape: width > height
    readonly property string themeIcons: Theme.icons
    readonly property real framePadding: Theme.spaceXS

    name: "ShareDialog"
    anchors.fill: parent
    blocksInput: true

    ShareDialog {
        title: header.title
        emailText: email.label
        moreText: more.label
        saveText: save.label
        swipeMaterial: wipe
        logo: Qt.resolvedUrl("logo.svg")
        postEffectShader: ":/qt/qml/Orvex/Configure/share/SharePostEffect.glsl"
    }

    // Opaque, so that no hint or button of the screen below shows between the targets.
    Rectangle {
        anchors.fill: parent
        color: Theme.night
    }

    Element {
        name: "Background"
        anchors.fill: parent

        ShareWipe {
            id: wipe
        }
    }

    ScreenHeader {
        id: header
        backName: "CloseButton"
        backIcon: "close"
        titleSize: Theme.textTitle
    }

    Item {
        id: stage

        readonly property real aspect: picture.hasPicture ? picture.pictureSize.width / picture.pictureSize.height : root.width / Math.max(root.height, 1)

        x: Theme.margin
        y: header.height
        width: (root.landscape ? targets.x - Theme.spaceL : root.width - Theme.margin) - x
        height: (root.landscape ? root.height - Theme.spaceL : targets.y - Theme.spaceL) - y

        Rectangle {
            anchors.centerIn: parent
            width: picture.width + 2 * root.framePadding
            height: picture.height + 2 * root.framePadding
            radius: Theme.radiusSmall
            color: Theme.paper

            Picture {
                id: picture
                name: "Image"
                anchors.centerIn: parent
                width: Math.max(0, Math.min(stage.width - 2 * root.framePadding, (stage.height - 2 * root.framePadding) * stage.aspect))
                height: width / stage.aspect
                fillMode: Image.Stretch
                color: Theme.snow
            }
        }
    }

    Grid {
        id: targets
        columns: root.landscape ? 2 : 3
        columnSpacing: Theme.cardGap
        rowSpacing: Theme.spaceM
        x: root.landscape ? root.width - width - Theme.margin : (root.width - width) / 2
        y: root.landscape ? header.height + (root.height - header.height - height) / 2 : root.height - height - Theme.spaceL

        ShareTarget {
            id: more
            name: "DefaultappButton"
            icon: root.themeIcons + "share.svg"
        }
        ShareTarget {
            id: email
            name: "EmailButton"
            icon: Qt.resolvedUrl("icons/mail.svg")
        }
        ShareTarget {
            id: save
            name: "PhotoLibraryButton"
            icon: root.themeIcons + "download.svg"
        }
        ShareTarget {
            name: "FacebookButton"
            icon: Qt.resolvedUrl("icons/people.svg")
            label.text: "Facebook"
        }
        ShareTarget {
            name: "TwitterButton"
            icon: Qt.resolvedUrl("icons/post.svg")
            label.text: "Twitter"
        }
        ShareTarget {
            name: "WhatsappButton"
            icon: Qt.resolvedUrl("icons/chat.svg")
            label.text: "WhatsApp"
        }
    }
}
