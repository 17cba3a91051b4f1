import QtQuick
import Orvex.Platform
import Orvex.Browse
import Orvex.Configure

// One accessory: its picture on a lit ground, its name, part number and price. The card is its own button.
Button {
    id: root

    GridViewItem {
        preferredSize: Qt.size(300, 440)
        preferredColSize {
            x: 2
            y: 3
        }
        maxColSize {
            x: 4
            y: 5
        }
    }

    CardFace {
        anchors {
            fill: parent
            leftMargin: root.x > 0 ? Theme.spaceXS : Theme.margin
            rightMargin: root.x + 1.5 * root.width < root.parent.width ? Theme.spaceXS : Theme.margin
            bottomMargin: Theme.spaceS
        }
        pressed: root.pressed

        Element {
            name: "Thumb"
            width: parent.width
            height: parent.height - details.height

            Spotlight {
                anchors.fill: parent
            }

            Icon {
                anchors.centerIn: parent
                width: 2 * Theme.iconSize
                height: width
                icon: "bag"
                color: Theme.nightLine
                visible: !picture.hasPicture
            }

            Picture {
                id: picture
                name: "Icon"
                anchors {
                    fill: parent
                    margins: Theme.spaceS
                }
            }
        }

        Column {
            id: details
            x: Theme.spaceS
            y: parent.height - height
            width: parent.width - 2 * x
            bottomPadding: Theme.spaceS
            spacing: Theme.spaceXS / 2

            Label {
                name: "Title"
                width: parent.width
                // Three lines, for the long compound names of some languages.
                height: 3.5 * size
                size: Theme.textSmall
                weight: Font.Bold
                wraps: true
                maximumLines: 3
                color: Theme.snow

                // Right under the name, however many lines it takes; the price keeps its place.
                Label {
                    name: "SubTitle"
                    y: parent.implicitHeight + Theme.spaceXS / 2
                    width: parent.width
                    size: Theme.textTiny
                    color: Theme.nightMuted
                }
            }

            Item {
                width: 1
                height: Theme.textTiny * Theme.lineHeight + Theme.spaceXS
            }

            Item {
                width: parent.width
                height: Theme.iconSize

                Label {
                    name: "Price"
                    anchors {
                        left: parent.left
                        verticalCenter: parent.verticalCenter
                    }
                    size: Theme.textBody
                    weight: Font.ExtraBold
                    color: Theme.snow
                }

                DisclaimerTag {
                    name: "Disclaimer"
                    anchors {
                        right: parent.right
                        verticalCenter: parent.verticalCenter
                    }
                    active: false
                }
            }
        }
    }
}
