import QtQuick
import Orvex.Platform
import Orvex.Browse

DarkScreen {
    name: "SettingsMenu"

    SettingsMenuView {
        gridView: tiles.view
        background: backdrop
        headerText: header.title
        versionText: version
        menuItems: [
            MenuEntry {
                name: "LANGUAGE"
                label: "APP_COUNTRY_SELECT"
                icon: Theme.icons + "globe.svg"
            },
            MenuEntry {
                name: "TERMS"
                label: "APP_T&C'S_T&C'S"
                icon: Theme.icons + "info.svg"
            },
            MenuEntry {
                name: "BLOGS"
                label: "APP_MENU_BLOGS"
                icon: Theme.icons + "document.svg"
            }
        ]
    }

    Picture {
        id: backdrop
        name: "Background"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: Qt.resolvedUrl("backdrop.svg")
    }

    ScreenHeader {
        id: header
        backName: "CloseSettings"
    }

    CardGrid {
        id: tiles
        anchors {
            top: header.bottom
            bottom: footer.top
        }
        width: parent.width
        bottomPadding: 0
        card: Component {
            SettingsTile {
            }
        }
    }

    Column {
        id: footer
        anchors {
            left: parent.left
            bottom: parent.bottom
            margins: Theme.spaceL
        }
        spacing: Theme.spaceS

        Wordmark {
            size: Theme.textBody
        }

        Label {
            id: version
            name: "Version"
            size: Theme.textCaption
            color: Theme.nightMuted
        }
    }
}
