import QtQuick
import Orvex.Platform
import Orvex.Showroom
import Orvex.Browse
import Orvex.Configure

// The bottom right corner of the showroom.
Element {
    name: "UserMenuFade"
    anchors {
        left: parent.left
        right: parent.right
        bottom: parent.bottom
    }
    height: Theme.roundButton + 2 * Theme.spaceM

    ConfigureExploreFadeComponent {
    }

    Element {
        name: "UserMenu"
        anchors.fill: parent

        UserMenuView {
            selectedBackground: badge
            buttonCircle: circle
            ctaListTween: slide
            ctaSaveButtonLabel: save.label
            ctaReserveButtonLabel: reserve.label
            ctaDealerButtonLabel: dealer.label
            ctaRideButtonLabel: ride.label
            ctaReserveButton: reserve
            ctaRideButton: ride
            gradient: glow
            itemCounter: count
        }

        ImageElement {
            id: glow
            name: "Gradient"
            anchors.fill: parent
            color: Qt.alpha(Theme.paper, 0)

            Shade {
                anchors.fill: parent
                tone: glow.color
            }
        }

        Element {
            name: "CallsToAction"
            anchors {
                right: circle.left
                rightMargin: Theme.spaceS
                verticalCenter: parent.verticalCenter
            }
            width: tiles.width
            height: tiles.height

            ListTween {
                id: slide
                list: [dealer, ride, reserve, save]
                animX: 0.15
                delayIn: 0.1
                delayOut: 0
                animDurIn: 0.4
                animDurOut: 0.15
                easeIn: "expoOut"
            }

            Row {
                id: tiles
                spacing: Theme.spaceXS

                CallToActionTile {
                    id: save
                    name: "SaveButton"
                    icon: "bookmark"
                }
                CallToActionTile {
                    id: reserve
                    name: "ReserveButton"
                    icon: "calendar"
                }
                CallToActionTile {
                    id: ride
                    name: "TestRideButton"
                    icon: "helmet"
                }
                CallToActionTile {
                    id: dealer
                    name: "DealerButton"
                    icon: "pin"
                }
            }
        }

        // The element's colour is that of the ring; the disc is whatever sets it off.
        ImageElement {
            id: circle
            name: "ButtonCircle"
            anchors {
                right: parent.right
                rightMargin: Theme.margin
                verticalCenter: parent.verticalCenter
            }
            width: Theme.roundButton
            height: width
            color: Theme.graphite

            Button {
                name: "ConfigureButton"
                anchors.fill: parent

                ConfigureButtonView {
                    wrench: tool
                }

                ButtonFace {
                    fill: circle.color.hslLightness > 0.5 ? Theme.slate : Theme.paper
                    border {
                        width: 1.5 * Theme.hairline
                        color: circle.color
                    }

                    Icon {
                        id: tool
                        name: "Wrench"
                        anchors.centerIn: parent
                        icon: "wrench"
                        color: Theme.graphite
                    }
                }
            }

            IconButton {
                name: "ShopListButton"
                anchors.fill: parent
                icon: "bag"
                iconColor: Theme.snow
                fill: Theme.accent

                Panel {
                    id: badge
                    name: "Badge"
                    anchors {
                        right: parent.right
                        top: parent.top
                        margins: -Theme.spaceXS
                    }
                    width: Theme.spaceL
                    height: width
                    radius: width / 2
                    color: Theme.ink
                    border {
                        width: Theme.hairline
                        color: Theme.paper
                    }

                    Label {
                        id: count
                        name: "ItemCounter"
                        anchors.centerIn: parent
                        size: Theme.textCaption
                        weight: Font.Bold
                        color: Theme.snow
                    }
                }
            }
        }
    }
}
