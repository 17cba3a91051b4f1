import QtQuick
import Orvex.Platform
import Orvex.BaseLib
import Orvex.Showroom
import Orvex.Vision
import Orvex.Configurator

// The tracker and what lies over the camera picture. The container is on only during a session.
Element {
    name: "AR"
    anchors.fill: parent

    Element {
        name: "TrackerContainer"
        anchors.fill: parent
        active: false

        Node3D {
            name: "TrackedCamera"

            Camera {
                enabled: false
            }
            CameraTracker {
                enabled: false
            }
            AutoFocusSettings {
            }
        }

        Panel {
            name: "PlacementUI"
            x: Math.min((parent.width - width) / 2, stop.x - width - Theme.spaceS)
            y: Theme.spaceM
            width: Math.min(stop.x - Theme.spaceS - Theme.spaceM, hint.x + hint.implicitWidth + Theme.spaceM)
            height: Math.max(Theme.touchTarget, hint.height + 2 * Theme.spaceS)
            radius: Theme.radius
            // Solid, so that the hint reads over any camera picture.
            color: Theme.slate

            BaseFadeTransitionBehavior {
            }

            // Turns into a tick while the marker is seen.
            Icon {
                id: marker
                name: "Marker"
                anchors {
                    left: parent.left
                    leftMargin: Theme.spaceM
                    verticalCenter: parent.verticalCenter
                }
                icon: "ar"
                color: Theme.snow

                ImageTarget {
                }
                ARTrackableEventHandler {
                }

                Panel {
                    name: "MarkerFound"
                    anchors {
                        fill: parent
                        margins: -Theme.spaceXS
                    }
                    radius: width / 2
                    color: Theme.success

                    Icon {
                        anchors.centerIn: parent
                        icon: "check"
                        color: Theme.snow
                    }
                }
            }

            Label {
                id: hint
                name: "Hint"
                anchors {
                    left: marker.right
                    leftMargin: Theme.spaceM
                    verticalCenter: parent.verticalCenter
                }
                width: parent.width - x - Theme.spaceS
                wraps: true
                size: Theme.textCaption
                color: Theme.snow
            }
        }
    }

    ARButton {
        name: "StartARButton"
        anchors {
            top: parent.top
            right: parent.right
            margins: Theme.spaceM
            rightMargin: Theme.margin
        }
        icon: "ar"
        iconColor: Theme.muted
        // The icon turns white over the dark close-ups.
        fill: iconColor.hslLightness > 0.5 ? Theme.nightLine : Theme.paper
    }

    ARButton {
        id: stop
        name: "StopARButton"
        anchors {
            top: parent.top
            right: parent.right
            margins: Theme.spaceM
            rightMargin: Theme.margin
        }
        icon: "close"
    }

    ARButton {
        name: "ARShareButton"
        anchors {
            top: stop.bottom
            right: parent.right
            margins: Theme.spaceM
            rightMargin: Theme.margin
        }
        icon: "camera"
    }
}
