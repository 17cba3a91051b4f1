pragma ComponentBehavior: Bound
import QtQuick
import Orvex.Platform
import Orvex.Configure

// Names what the showroom shows. The bands behind a feature's title lie along the side of the screen in landscape
// and along its foot upright; the overlay sweeps them in from the edge.
Element {
    id: overlay

    readonly property bool landscape: width > height
    // Where a feature's title begins; its description hangs below it.
    readonly property point titleAnchor: landscape ? Qt.point(0, 0.5) : Qt.point(0, 0.17)

    name: "TitleOverlay"
    anchors.fill: parent

    TitleOverlay {
        background: band
        backgroundLtR: techBand
        techLogo: techMark
        logoTemplate: Component {
            LogoTemplate {
            }
        }
        featureTemplate: Component {
            FeatureDescriptionTemplate {
            }
        }
        closeUpTemplate: Component {
            LtRUSPFeatureDescriptionTemplate {
            }
        }
        configurationTemplate: Component {
            ConfigurationTitleTemplate {
            }
        }
        colourTemplate: Component {
            ConfigurationColourTitleTemplate {
            }
        }
    }

    component SideBand: TitleBand {
        anchorMin: Qt.point(0, 0)
        anchorMax: overlay.landscape ? Qt.point(0.55, 1) : Qt.point(1, 0.45)
        pivot: Qt.point(0, 0.5)
        upwards: !overlay.landscape
    }

    SideBand {
        id: band
        name: "Background"
        color: Qt.alpha(Theme.paper, 0.75)
    }

    SideBand {
        id: techBand
        name: "BackgroundLtR"
        color: Qt.alpha(Theme.night, 0.85)

        // A technology close-up is marked where its title begins.
        Element {
            id: techMark
            name: "TechLogo"
            active: false
            anchorMin: overlay.titleAnchor
            anchorMax: overlay.titleAnchor
            pivot: Qt.point(0, 0)
            anchoredPosition: Qt.point(overlay.landscape ? 2 * Theme.margin : Theme.spaceL, Theme.touchTarget)
            sizeDelta: Qt.point(Theme.spaceL + Theme.spaceXS, Theme.spaceL)

            Panel {
                anchors {
                    left: parent.left
                    top: parent.top
                    bottom: parent.bottom
                }
                width: Theme.spaceXS
                color: Theme.accent
                rotation: Math.atan(Theme.slant) * 180 / Math.PI
            }

            Icon {
                anchors {
                    right: parent.right
                    verticalCenter: parent.verticalCenter
                }
                width: Theme.iconSizeSmall
                height: Theme.iconSizeSmall
                icon: "spark"
                color: Theme.snow
            }
        }
    }
}
