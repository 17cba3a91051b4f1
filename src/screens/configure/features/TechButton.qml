import QtQuick
import Orvex.Platform
import Orvex.BaseLib

// Switches the slider between the features and the technology close-ups; lit while it shows the close-ups.
FadeButton {
    id: root

    name: "TechButton"
    width: Math.max(first.implicitWidth, second.implicitWidth) + 2 * Theme.spaceM
    height: Theme.touchTarget

    BaseFadeTransitionBehavior {
    }

    ButtonFace {
        radius: height / 2
        fill: root.selected ? Theme.accent : Theme.ink
        border {
            width: Theme.hairline
            color: root.selected ? Theme.accent : Theme.nightLine
        }

        Column {
            anchors.centerIn: parent

            Label {
                id: first
                name: "Text1"
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.textSmall
                weight: Font.Black
                tracking: Theme.capitalsTracking
                color: root.selected ? Theme.snow : Theme.accent
            }

            Label {
                id: second
                name: "Text2"
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.textTiny
                weight: Font.Medium
                tracking: Theme.fineTracking
                color: Theme.snow
            }
        }
    }
}
