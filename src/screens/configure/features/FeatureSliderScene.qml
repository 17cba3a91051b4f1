import QtQuick
import Orvex.Platform
import Orvex.BaseLib
import Orvex.Configure

// The track of the feature dots, centred under the bike with the Tech button beside it. Dots, line and thumb are
// anchored at fractions of the track's width, which the slider sets.
PointerArea {
    id: track

    readonly property real techGap: Theme.spaceS
    readonly property real besideCorners: 2 * (Theme.margin + Theme.roundButton + Theme.spaceM)

    name: "FeatureSlider"
    width: Math.min(parent.width - besideCorners - tech.width - techGap, 0.75 * Theme.dialogWidth)
    height: Theme.touchTarget
    x: (parent.width - width - techGap - tech.width) / 2
    y: parent.height - height - Theme.spaceM

    FeatureSlider {
        hintText: hint
        thumb: knob
        line: travelled
        dot: Component {
            FeatureDot {
            }
        }
        techButton: tech
    }

    // Under the dots, which the slider puts before its other children.
    GlassCard {
        anchors.fill: parent
        z: -1
        radius: height / 2
        blocksInput: false
    }

    Panel {
        id: travelled
        name: "Line"
        anchorMin: Qt.point(0, 0.5)
        anchorMax: Qt.point(0, 0.5)
        sizeDelta: Qt.point(0, 2 * Theme.hairline)
        radius: Theme.hairline
        color: Theme.accent
    }

    Panel {
        id: knob
        name: "Thumb"
        anchorMin: Qt.point(0, 0.5)
        anchorMax: Qt.point(0, 0.5)
        sizeDelta: Qt.point(Theme.spaceL, Theme.spaceL)
        radius: Theme.spaceL / 2
        color: Theme.accent
        border {
            width: 1.5 * Theme.hairline
            color: Theme.snow
        }
        scale: track.pressed ? 1.15 : 1

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.pressDuration
            }
        }
    }

    ChoiceLabel {
        id: hint
        name: "HintText"
        anchors {
            horizontalCenter: parent.horizontalCenter
            bottom: parent.top
            bottomMargin: Theme.cardGap
        }
        capitals: true

        BaseFadeTransitionBehavior {
        }

        // The bike's shadow may lie behind it.
        Rectangle {
            anchors {
                fill: parent
                margins: -Theme.spaceXS / 2
                leftMargin: -Theme.spaceS
                rightMargin: -Theme.spaceS
            }
            z: -1
            radius: height / 2
            color: Theme.glass
        }
    }

    TechButton {
        id: tech
        anchors {
            left: parent.right
            leftMargin: track.techGap
            verticalCenter: parent.verticalCenter
        }
    }
}
