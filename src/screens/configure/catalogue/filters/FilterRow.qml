import QtQuick
import Orvex.Platform
import Orvex.Browse

// A model or a category that can be chosen: the list colours its text and shows its mark while it is.
Button {
    id: root

    GridViewItem {
        preferredSize: Qt.size(720, 88)
        preferredColSize {
            x: 1
            y: 1
        }
        maxColSize {
            x: 1
            y: 1
        }
    }

    Rectangle {
        anchors.fill: parent
        color: root.pressed ? Theme.nightPressed : "transparent"
    }

    Rectangle {
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            leftMargin: Theme.margin
            rightMargin: Theme.margin
        }
        height: Theme.hairline
        color: Theme.nightLine
    }

    Label {
        name: "Text"
        anchors {
            left: parent.left
            right: mark.left
            leftMargin: Theme.margin
            rightMargin: Theme.spaceS
            verticalCenter: parent.verticalCenter
        }
        weight: Font.DemiBold
        color: Theme.snow
    }

    Icon {
        id: mark
        name: "Select"
        anchors {
            right: parent.right
            rightMargin: Theme.margin
            verticalCenter: parent.verticalCenter
        }
        width: Theme.iconSizeSmall
        height: width
        icon: "check"
        color: Theme.accent
        active: false
    }
}
