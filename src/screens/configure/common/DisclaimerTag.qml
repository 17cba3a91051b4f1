import QtQuick
import Orvex.Platform

// Marks a customised part, and opens the disclaimer. It takes taps a little beyond what it draws.
Button {
    id: root

    readonly property alias label: caption
    property real maximumWidth: Infinity

    implicitWidth: caption.x + caption.width
    implicitHeight: Theme.iconSize
    opacity: pressed ? Theme.disabledOpacity : 1

    Icon {
        id: symbol
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.textSmall
        height: width
        icon: "info"
        color: Theme.accent
    }

    Label {
        id: caption
        name: "Text"
        anchors.verticalCenter: parent.verticalCenter
        x: symbol.width + Theme.spaceXS / 2
        width: Math.min(implicitWidth, root.maximumWidth - x)
        size: Theme.textFine
        weight: Font.Medium
        color: Theme.accent
    }
}
