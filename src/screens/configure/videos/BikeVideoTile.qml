import QtQuick
import Orvex.Platform
import Orvex.Browse

// A video channel across the whole width: its picture, its name, and a mark that tells whether it is unfolded.
Button {
    id: root

    GridViewItem {
    }

    Item {
        anchors {
            fill: parent
            leftMargin: Theme.margin
            rightMargin: Theme.margin
            topMargin: Theme.spaceXS
            bottomMargin: Theme.spaceXS
        }

        CardFace {
            pressed: root.pressed
            fill: Theme.night

            CoverPicture {
            }

            Shade {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 0.6 * parent.height
            }

            Label {
                name: "Text"
                anchors {
                    left: parent.left
                    right: mark.left
                    bottom: parent.bottom
                    margins: Theme.spaceM
                }
                size: Theme.textHeading
                weight: Font.ExtraBold
                tracking: Theme.capitalsTracking
                color: Theme.snow
            }

            Rectangle {
                id: mark
                anchors {
                    right: parent.right
                    bottom: parent.bottom
                    margins: Theme.spaceM
                }
                width: Theme.roundButton * 0.6
                height: width
                radius: width / 2
                color: Theme.accent

                Icon {
                    name: "Icon-plus"
                    anchors.centerIn: parent
                    width: Theme.iconSizeSmall
                    height: width
                    icon: "plus"
                    color: Theme.snow
                }

                Icon {
                    name: "Icon-minus"
                    anchors.centerIn: parent
                    width: Theme.iconSizeSmall
                    height: width
                    icon: "minus"
                    color: Theme.snow
                    active: false
                }
            }
        }
    }
}
