import QtQuick
import Orvex.Platform
import Orvex.Browse

// The bike category above its models in the filter list.
Element {
    GridViewItem {
        preferredSize: Qt.size(720, 96)
        preferredColSize {
            x: 1
            y: 1
        }
        maxColSize {
            x: 1
            y: 1
        }
    }

    Eyebrow {
        name: "Text"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: Theme.margin
            bottomMargin: Theme.spaceS
        }
    }
}
