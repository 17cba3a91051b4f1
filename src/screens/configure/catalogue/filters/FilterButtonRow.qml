import QtQuick
import Orvex.Platform

// One way into the filters: its name, and an arrow to the page that opens.
Button {
    id: root

    readonly property alias label: caption

    width: parent.width
    height: Theme.touchTarget

    Rectangle {
        anchors.fill: parent
        color: root.pressed ? Theme.nightPressed : "transparent"
    }

    Rectangle {
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            leftMargin: Theme.margin
            rightMargin: Theme.margin
        }
        height: Theme.hairline
        color: Theme.nightLine
    }

    Label {
        id: caption
        name: "Text"
        anchors {
            left: parent.left
            right: arrow.left
            leftMargin: Theme.margin
            rightMargin: Theme.spaceS
            verticalCenter: parent.verticalCenter
        }
        weight: Font.Bold
        tracking: Theme.capitalsTracking
        color: Theme.snow
    }

    Icon {
        id: arrow
        anchors {
            right: parent.right
            rightMargin: Theme.margin
            verticalCenter: parent.verticalCenter
        }
        width: Theme.iconSizeSmall
        height: width
        icon: "chevron-right"
        color: Theme.nightMuted
    }
}
