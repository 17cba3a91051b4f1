import QtQuick
import Orvex.Platform

// One option of the popup beside a card.
Button {
    id: root

    property alias icon: drawing.icon
    readonly property alias label: caption
    readonly property alias detail: trailing
    readonly property color tone: interactable ? Theme.ink : Theme.line

    width: parent.width
    height: Theme.touchTarget

    ButtonFace {
        radius: Theme.radiusSmall
        opacity: 1
    }

    Icon {
        id: drawing
        name: "Icon"
        x: Theme.spaceS
        anchors.verticalCenter: parent.verticalCenter
        color: root.tone
    }

    Label {
        id: caption
        name: "Text"
        anchors {
            left: drawing.right
            right: trailing.left
            margins: Theme.spaceS
            verticalCenter: parent.verticalCenter
        }
        weight: Font.Medium
        color: root.tone
    }

    Label {
        id: trailing
        anchors {
            right: parent.right
            rightMargin: Theme.spaceS
            verticalCenter: parent.verticalCenter
        }
        size: Theme.textCaption
        color: Theme.muted
    }
}
