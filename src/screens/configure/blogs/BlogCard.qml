import QtQuick
import Orvex.Platform
import Orvex.Browse

// A blog entry in the grid: its picture above its title, and the entry's id under that.
Button {
    GridViewItem {
        preferredSize: Qt.size(340, 400)
        preferredColSize {
            x: 2
            y: 3
        }
    }

    CardFace {
        Element {
            id: thumb
            name: "Thumb"
            width: parent.width
            height: 0.62 * parent.height

            Picture {
                name: "Icon"
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                color: Theme.snow
            }
        }

        Label {
            name: "Title"
            anchors {
                left: parent.left
                right: parent.right
                top: thumb.bottom
                margins: Theme.spaceS
            }
            size: Theme.textSmall
            weight: Font.Bold
            wraps: true
            maximumLines: 2
            color: Theme.snow

            Label {
                name: "SubTitle"
                y: parent.height + Theme.spaceXS
                width: parent.width
                size: Theme.textCaption
                color: Theme.nightMuted
            }
        }
    }
}
