import QtQuick
import Orvex.Platform
import Orvex.BaseLib

// A round button that fades with the application's state; its drawing is the child "Icon".
FadeButton {
    property alias icon: drawing.icon
    property alias iconColor: drawing.color

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    BaseFadeTransitionBehavior {}

    ButtonFace {
        Icon {
            id: drawing
            name: "Icon"
            anchors.centerIn: parent
        }
    }
}
