import QtQuick
import Orvex.Platform

// Marks a customised part, and opens the disclaimer. Where room is short it is only its drawing.
Button {
    id: root

    readonly property alias label: caption
    property real maximumWidth: Infinity

    implicitWidth: caption.visible ? caption.x + caption.width : Theme.iconSize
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
        visible: x + 0.8 * implicitWidth <= root.maximumWidth
        width: Math.min(implicitWidth, root.maximumWidth - x)
        size: Theme.textFine
        weight: Font.Medium
        color: Theme.accent
    }
}
