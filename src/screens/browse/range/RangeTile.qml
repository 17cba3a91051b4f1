import QtQuick
import Orvex.Platform
import Orvex.Browse

Button {
    GridViewItem {}

    CardFace {
        CoverPicture { zoom: 1.3 }

        Shade {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height / 3
        }

        Label {
            name: "Text"
            anchors { left: parent.left; right: arrow.left; bottom: parent.bottom; margins: Theme.spaceM; rightMargin: Theme.spaceXS }
            size: Theme.textSmall
            weight: Font.Bold
            tracking: Theme.capitalsTracking
            color: Theme.snow
        }

        Icon {
            id: arrow
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spaceM - Theme.hairline }
            width: Theme.iconSizeSmall
            height: width
            icon: "forward"
            color: Theme.accent
        }
    }
}
