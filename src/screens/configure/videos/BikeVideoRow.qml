import QtQuick
import Orvex.Platform
import Orvex.Browse

// One video of an unfolded channel: its still with the running time over it, and its title.
Button {
    id: root

    GridViewItem {
        preferredSize: Qt.size(720, 176)
        preferredColSize {
            x: 1
            y: 2
        }
    }

    CardFace {
        anchors {
            leftMargin: Theme.margin
            rightMargin: Theme.margin
            topMargin: Theme.spaceS
        }
        pressed: root.pressed

        Label {
            name: "Text"
            anchors {
                left: still.right
                right: play.left
                margins: Theme.spaceM
                verticalCenter: parent.verticalCenter
            }
            size: Theme.textSmall
            weight: Font.Bold
            wraps: true
            maximumLines: 3
            color: Theme.snow
        }

        Picture {
            id: still
            name: "Icon"
            width: 16 / 9 * height
            height: parent.height
            fillMode: Image.PreserveAspectCrop
            color: Theme.snow

            Panel {
                name: "Duration"
                anchors {
                    right: parent.right
                    bottom: parent.bottom
                    margins: Theme.spaceXS
                }
                width: time.width + 2 * Theme.spaceXS
                height: time.height + Theme.spaceXS
                radius: Theme.radiusSmall / 2
                color: Qt.alpha(Theme.night, 0.85)
                visible: time.text !== ""

                Label {
                    id: time
                    name: "Text"
                    anchors.centerIn: parent
                    size: Theme.textCaption
                    weight: Font.DemiBold
                    color: Theme.snow
                }
            }
        }

        Icon {
            id: play
            anchors {
                right: parent.right
                rightMargin: Theme.spaceM
                verticalCenter: parent.verticalCenter
            }
            width: Theme.iconSizeSmall
            height: width
            icon: "play"
            color: Theme.accent
        }
    }
}
