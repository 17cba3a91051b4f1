import QtQuick
import Orvex.Platform

// A round button with a drawing, the child "Icon".
Button {
    property alias image: drawing
    property alias icon: drawing.icon
    property alias iconColor: drawing.color
    property alias fill: face.fill
    property alias border: face.border

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    ButtonFace {
        id: face

        Icon {
            id: drawing
            name: "Icon"
            anchors.centerIn: parent
        }
    }
}
