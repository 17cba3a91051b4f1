import QtQuick
import Orvex.Platform

// A thumb of the price bar: a knob inside an area large enough for a finger, centred on its position.
Element {
    anchorMin: Qt.point(0, 0.5)
    anchorMax: Qt.point(0, 0.5)
    pivot: Qt.point(0.5, 0.5)
    sizeDelta: Qt.point(Theme.touchTarget, Theme.touchTarget)

    Rectangle {
        anchors.centerIn: parent
        width: Theme.iconSize
        height: width
        radius: width / 2
        color: Theme.snow
        border {
            width: 3 * Theme.hairline
            color: Theme.accent
        }
    }
}
