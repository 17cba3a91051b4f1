import QtQuick
import Orvex.Platform

// The bright rim of a slanted shape, down the middle of this element, and the shadow that it casts to the right.
Element {
    Rectangle {
        x: parent.width / 2
        width: parent.width / 2
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Theme.scrim
            }
            GradientStop {
                position: 1
                color: Qt.alpha(Theme.scrim, 0)
            }
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Theme.hairline
        height: parent.height
        color: Theme.nightLine
        antialiasing: true
    }
}
