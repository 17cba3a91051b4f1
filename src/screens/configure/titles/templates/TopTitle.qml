import QtQuick
import Orvex.Platform

// A title centred at the top of the showroom, level with the round buttons in its corners and clear of them.
Element {
    property Item content
    readonly property real maxWidth: Math.max(0, (parent ? parent.width : 0) - 2 * (Theme.margin + Theme.touchTarget + Theme.spaceS))

    anchorMin: Qt.point(0.5, 1)
    anchorMax: Qt.point(0.5, 1)
    pivot: Qt.point(0.5, 0.5)
    anchoredPosition: Qt.point(0, -Theme.margin - Theme.touchTarget / 2)
    sizeDelta: Qt.point(content ? content.width : 0, Theme.touchTarget)
}
