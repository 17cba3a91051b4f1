import QtQuick
import Orvex.Platform
import Orvex.BaseLib

Button {
    id: root

    width: Theme.touchTarget
    height: width

    Picture {
        name: "Image"
        anchors {
            fill: parent
            margins: Theme.cardGap + Theme.hairline
        }
        source: Theme.icons + "swatch.svg"
        fillMode: Image.PreserveAspectCrop
        radius: width / 2
        color: root.pressed && !root.selected ? Theme.nightMuted : Theme.snow

        // Sets a white paint off from the bar.
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border {
                width: Theme.hairline
                color: Theme.swatchEdge
            }
        }
    }

    Panel {
        name: "SelectedImage"
        anchors {
            fill: parent
            margins: Theme.spaceXS - Theme.hairline
        }
        opacity: 0
        radius: width / 2
        color: "transparent"
        border {
            width: 1.5 * Theme.hairline
            color: Theme.ink
        }

        BaseFadeTransitionBehavior {
        }
    }
}
