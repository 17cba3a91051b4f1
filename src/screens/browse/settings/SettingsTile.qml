import QtQuick
import Orvex.Platform
import Orvex.Browse

Button {
    id: root

    GridViewItem {
        preferredSize: Qt.size(720, 176)
        preferredColSize {
            x: 1
            y: 2
        }
        maxColSize {
            x: 1
            y: 2
        }
    }

    ButtonFace {
        anchors {
            leftMargin: Theme.margin
            rightMargin: Theme.margin
            bottomMargin: Theme.spaceS
        }
        radius: Theme.radius
        fill: Theme.slate
        border {
            width: Theme.hairline
            color: Theme.nightEdge
        }
        scale: root.pressed ? Theme.pressedCardScale : 1

        Icon {
            id: drawing
            name: "Icon"
            x: Theme.spaceL
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.accent
        }

        Label {
            name: "Text"
            anchors {
                left: drawing.right
                right: arrow.left
                margins: Theme.margin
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
            color: Theme.muted
        }
    }
}
