import QtQuick
import Orvex.Platform
import Orvex.Browse

// A row of the home menu. The first one, which leads to the bikes, stands out.
Button {
    id: root

    // The part of the screen's width that the row takes.
    property real share: 1
    readonly property bool leads: y === 0

    containmentMask: face

    GridViewItem {
        preferredSize: Qt.size(720, 100)
    }

    Rectangle {
        id: face
        x: Theme.margin
        width: root.share * root.width - 2 * x
        height: parent.height
        radius: Theme.radius
        color: root.leads ? (root.pressed ? Theme.accentPressed : Theme.accent) : root.pressed ? Theme.nightPressed : "transparent"

        Icon {
            id: drawing
            name: "Icon"
            x: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            color: root.leads ? Theme.snow : Theme.nightMuted
        }

        Label {
            name: "Text"
            anchors {
                left: drawing.right
                right: arrow.left
                margins: Theme.spaceM
                verticalCenter: parent.verticalCenter
            }
            size: Theme.textBody
            weight: Font.Bold
            tracking: Theme.capitalsTracking
            color: Theme.snow
        }

        Icon {
            id: arrow
            anchors {
                right: parent.right
                rightMargin: Theme.spaceM
                verticalCenter: parent.verticalCenter
            }
            width: Theme.iconSizeSmall
            height: width
            icon: root.leads ? "forward" : "chevron-right"
            color: root.leads ? Theme.snow : Theme.muted
        }

        Rectangle {
            anchors {
                left: drawing.left
                right: arrow.right
                top: parent.top
            }
            height: Theme.hairline
            color: Theme.nightEdge
            visible: root.y > 1.5 * root.height
        }
    }
}
