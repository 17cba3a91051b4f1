pragma ComponentBehavior: Bound
import QtQuick
import Orvex.Platform
import Orvex.BaseLib
import Orvex.Browse

DarkScreen {
    id: root
    name: "RangeMenu"

    RangeMenuView {
        gridView: grid
        background: picture
        logo: logoFade
        menuItems: [
            MenuEntry {
                name: "RANGE"
                label: "APP_MENU_RANGE_SELECTION"
                icon: Theme.icons + "motorcycle.svg"
            },
            MenuEntry {
                name: "ACCESSORIES"
                label: "APP_MENU_ACCESSORIES_CATALOGUE"
                icon: Theme.icons + "bag.svg"
            },
            MenuEntry {
                name: "VIDEOS"
                label: "APP_MENU_VIDEOS"
                icon: Theme.icons + "video.svg"
            },
            MenuEntry {
                name: "BLOGS"
                label: "APP_MENU_BLOGS"
                icon: Theme.icons + "document.svg"
            },
            MenuEntry {
                name: "DEALER"
                label: "APP_MENU_CONTACT_A_DEALER"
                icon: Theme.icons + "pin.svg"
            },
            MenuEntry {
                name: "OpenSettings"
                label: "APP_MENU_SETTINGS"
                icon: Theme.icons + "settings.svg"
            }
        ]
    }

    // The picture is enlarged from this square to well beyond the screen, with the bike above the rows or beside them.
    Item {
        x: (root.landscape ? 0.755 : 0.5) * parent.width - width / 2
        y: (root.landscape ? 0.6 : 0.35) * parent.height - height / 2
        width: root.landscape ? 0.53 * parent.width : Math.min(parent.width, 0.58 * parent.height)
        height: width

        CoverPicture {
            id: picture
            zoom: 1.8
        }
    }

    // The rows stand on the plain ground, into which the picture fades.
    Item {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: Math.max(parent.width, parent.height)
        rotation: root.landscape ? 90 : 0

        Shade {
            id: fade
            y: 0.46 * parent.height
            width: parent.width
            height: parent.height / 4
        }

        Rectangle {
            anchors {
                top: fade.bottom
                bottom: parent.bottom
            }
            width: parent.width
            color: Theme.night
        }
    }

    Element {
        name: "Logo"
        x: Theme.margin + Theme.spaceS
        y: (Theme.headerHeight - height) / 2 + Theme.spaceS
        width: mark.width
        height: mark.height

        BaseFadeTransitionBehavior {
            id: logoFade
        }

        Wordmark {
            id: mark
        }
    }

    GridLayoutGroup {
        id: rows
        name: "Rows"
        anchors {
            bottom: parent.bottom
            bottomMargin: Theme.spaceS
        }

        GridView {
            id: grid
            gridGroup: rows
            gridViewItem: Component {
                RangeMenuRow {
                    share: root.landscape ? 0.53 : 1
                }
            }
        }
    }
}
