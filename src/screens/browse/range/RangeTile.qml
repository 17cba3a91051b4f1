import QtQuick
import Orvex.Platform
import Orvex.Browse

// A category's picture under its name or, when the tile is wide and low, beside it.
Button {
    id: root

    readonly property bool wide: width > 2 * height

    GridViewItem {
    }

    CardFace {
        fill: Theme.night

        Item {
            x: root.wide ? 0.44 * parent.width : 0
            width: parent.width - x
            height: parent.height

            CoverPicture {
                zoom: root.wide ? 1 : 1.3
            }
        }

        // Hides the picture's left edge.
        Shade {
            x: 0.495 * parent.width - width / 2
            y: (parent.height - height) / 2
            width: parent.height
            height: 0.12 * parent.width
            rotation: 90
            visible: root.wide
        }

        Shade {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height / 3
        }

        Label {
            name: "Text"
            anchors {
                left: parent.left
                right: arrow.left
                bottom: parent.bottom
                margins: Theme.spaceM
                rightMargin: Theme.spaceXS
            }
            size: Theme.textSmall
            weight: Font.Bold
            tracking: Theme.capitalsTracking
            color: Theme.snow
        }

        Icon {
            id: arrow
            anchors {
                right: parent.right
                bottom: parent.bottom
                margins: Theme.spaceM - Theme.hairline
            }
            width: Theme.iconSizeSmall
            height: width
            icon: "forward"
            color: Theme.accent
        }
    }
}
