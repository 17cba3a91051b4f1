import QtQuick
import Orvex.Platform

// The rounded ground of the button it is declared in, with its pressed and disabled looks.
Rectangle {
    readonly property Button button: parent as Button
    property color fill: Theme.paper

    anchors.fill: parent
    radius: Math.min(width, height) / 2
    color: button && button.pressed ? Qt.tint(fill, fill.hslLightness < 0.3 ? "#30FFFFFF" : "#24000000") : fill
    scale: button && button.pressed ? Theme.pressedScale : 1
    opacity: button && !button.interactable ? Theme.disabledOpacity : 1

    Behavior on scale  {
        NumberAnimation {
            duration: Theme.pressDuration
        }
    }
}
