import QtQuick
import Orvex.Platform
import Orvex.Browse

Element {
    id: root
    name: "ActivityIndicator"
    anchors.fill: parent

    ActivityView {
    }

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height - height) / 2

        // A wait of a moment passes without the spinner flashing up.
        SequentialAnimation on opacity  {
            running: root.visible

            PropertyAction {
                value: 0
            }
            PauseAnimation {
                duration: Theme.revealDuration
            }
            NumberAnimation {
                to: 1
                duration: Theme.revealDuration
            }
        }
    }
}
