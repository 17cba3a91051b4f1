pragma ComponentBehavior: Bound
import QtQuick
import Orvex.Platform
import Orvex.ReviewTool

// The bar at the top: the menu, where the user is, and who is signed in.
Element {
    id: root

    readonly property real barHeight: Theme.touchTarget

    name: "TopMenu"
    anchors.fill: parent

    TopMenuViewComponent {
        blockerButton: blocker
        hamburgerButton: hamburger
        menuPanel: panel
        sessionListButton: sessions
        logoutButton: logout
        exitButton: exit
        userNameLabel: user
        versionLabel: version
    }

    HeaderViewComponent {
        breadCrumb: crumb
    }

    component Entry: Button {
        property alias text: caption.text

        width: panel.width
        height: Theme.touchTarget * 0.8

        Rectangle {
            anchors.fill: parent
            color: parent.pressed ? Theme.mist : "transparent"
        }

        Label {
            id: caption
            name: "Text"
            anchors {
                fill: parent
                leftMargin: Theme.spaceM
            }
            size: Theme.textSmall
            weight: Font.DemiBold
        }
    }

    Button {
        id: blocker
        name: "Blocker"
        anchors.fill: parent
    }

    Element {
        name: "Bar"
        width: parent.width
        height: root.barHeight
        blocksInput: true

        Rectangle {
            anchors.fill: parent
            color: Theme.paper
        }

        Rectangle {
            width: parent.width
            height: Theme.hairline
            y: parent.height - height
            color: Theme.line
        }

        IconButton {
            id: hamburger
            name: "Hamburger"
            x: Theme.spaceS
            anchors.verticalCenter: parent.verticalCenter
            icon: "menu"
            fill: "transparent"
        }

        Label {
            id: crumb
            name: "BreadCrumb"
            anchors {
                left: hamburger.right
                leftMargin: Theme.spaceS
                right: user.left
                rightMargin: Theme.spaceM
                verticalCenter: parent.verticalCenter
            }
            size: Theme.textSmall
            weight: Font.DemiBold
            tracking: Theme.fineTracking
            capitals: true
        }

        Label {
            id: user
            name: "UserName"
            anchors {
                right: parent.right
                rightMargin: Theme.margin
                verticalCenter: parent.verticalCenter
            }
            size: Theme.textCaption
            color: Theme.muted
        }
    }

    Panel {
        id: panel
        name: "MenuPanel"
        x: Theme.spaceS
        y: root.barHeight + Theme.spaceXS
        width: 360
        height: entries.height + 2 * Theme.spaceXS
        radius: Theme.radius
        border {
            width: Theme.hairline
            color: Theme.line
        }
        blocksInput: true

        Column {
            id: entries
            y: Theme.spaceXS

            Entry {
                id: sessions
                name: "SessionList"
                text: "Session list"
            }
            Entry {
                id: logout
                name: "Logout"
                text: "Log out"
            }
            Entry {
                id: exit
                name: "Exit"
                text: "Exit"
            }

            Label {
                id: version
                name: "Version"
                x: Theme.spaceM
                height: Theme.touchTarget * 0.6
                size: Theme.textFine
                color: Theme.muted
            }
        }
    }
}
