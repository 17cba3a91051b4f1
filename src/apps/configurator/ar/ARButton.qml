import QtQuick
import Orvex.Platform
import Orvex.BaseLib

// A round button that fades with the application's state; its drawing is the child "Icon".
FadeButton {
    property alias icon: drawing.icon
    property alias iconColor: drawing.color
    property alias fill: face.fill

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    BaseFadeTransitionBehavior {
    }

    ButtonFace {
        id: face

        Icon {
            id: drawing
            name: "Icon"
            anchors.centerIn: parent
        }
    }
}
