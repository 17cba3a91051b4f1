import QtQuick
import Orvex.Platform

// Darkens a picture towards its lower edge, so that text reads on it.
Rectangle {
    id: root

    property color tone: Theme.night

    // A clear tone darkens nothing, and the window need not blend it in every frame.
    visible: tone.a > 0

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Qt.alpha(root.tone, 0)
        }
        GradientStop {
            position: 0.55
            color: Qt.alpha(root.tone, 0.6 * root.tone.a)
        }
        GradientStop {
            position: 1
            color: root.tone
        }
    }
}
