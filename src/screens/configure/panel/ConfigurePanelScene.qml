import QtQuick
import Orvex.Platform
import Orvex.Showroom
import Orvex.Browse
import Orvex.Configure

// The category menu at the left edge and the lists beside it. The bike keeps the right of the screen.
Element {
    name: "ConfigurePanelFade"
    anchors.fill: parent

    ConfigureExploreFadeComponent {
    }

    Element {
        id: panel
        name: "ConfigurePanel"
        anchors {
            fill: parent
            topMargin: Theme.headerHeight
            bottomMargin: Theme.spaceM
        }

        ConfigurePanelView {
            panelsContainer: panels
            listViewTemplate: Component {
                ConfigureList {
                }
            }
        }

        GlassCard {
            id: menu
            name: "ConfigureMenu"
            x: Theme.margin
            width: Theme.railWidth
            height: Math.min(parent.height, entries.height + 2 * Theme.spaceXS)

            ConfigureMenuView {
                scroll: buttons
                itemTemplate: Component {
                    ConfigureMenuButton {
                    }
                }
            }

            ListTween {
                delayIn: 0
                delayOut: 0
                animDurIn: 0.35
                animDurOut: 0.2
                animInc: 0.03
                easeIn: "expoOut"
            }

            Scroller {
                id: buttons
                name: "Buttons"
                anchors {
                    fill: parent
                    margins: Theme.spaceXS
                }
                content: Column {
                    id: entries
                    width: buttons.width
                }
            }
        }

        // The view gives the container its share of this frame.
        Item {
            readonly property bool reachesUserMenu: x + panels.width > panel.width - Theme.userMenuWidth

            x: menu.x + menu.width + Theme.cardGap
            width: 0.6 * panel.width
            height: panel.height - (reachesUserMenu ? Theme.roundButton + Theme.cardGap : 0)

            Element {
                id: panels
                name: "Panels"
                anchorMin: Qt.point(0, 0)
                anchorMax: Qt.point(0.6, 1)

                ConfigureDetails {
                }
            }
        }
    }
}
