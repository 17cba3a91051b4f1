import QtQuick
import Orvex.Platform
import Orvex.Configure

// The list switches on the one action button that applies.
Element {
    id: root

    width: parent ? parent.width - x : 0
    height: Theme.roundButton

    component Action: IconButton {
        anchors {
            right: parent.right
            verticalCenter: parent.verticalCenter
        }
        active: false
        fill: Theme.paper
        image {
            width: Theme.iconSizeSmall
            height: Theme.iconSizeSmall
        }
    }

    Rectangle {
        anchors {
            left: parent.left
            right: parent.right
            leftMargin: Theme.margin
            rightMargin: Theme.spaceM
        }
        height: Theme.hairline
        color: Theme.line
        visible: root.y > 0
    }

    Element {
        name: "Layout"
        anchors {
            fill: parent
            leftMargin: Theme.margin
            rightMargin: Theme.spaceXS
        }

        Element {
            name: "Container"
            anchors {
                left: parent.left
                right: price.left
                rightMargin: Theme.spaceS
                verticalCenter: parent.verticalCenter
            }
            height: title.height + (number.active ? number.height : 0)

            Label {
                id: title
                name: "Name"
                width: parent.width
                size: Theme.textSmall
                weight: bundled.active ? Font.Normal : Font.DemiBold
            }

            PartNumberLine {
                id: number
                y: title.height
            }

            DisclaimerTag {
                name: "Disclaimer"
                anchors {
                    left: number.right
                    leftMargin: Theme.cardGap
                    verticalCenter: number.verticalCenter
                }
                maximumWidth: parent.width - x
            }
        }

        Label {
            id: price
            name: "Price"
            anchors {
                right: bin.left
                verticalCenter: parent.verticalCenter
            }
            size: Theme.textSmall
            weight: Font.Medium
        }

        Action {
            id: bin
            name: "Bin"
            icon: "bin"
        }
        Action {
            name: "Redo"
            icon: "redo"
        }
        Action {
            id: bundled
            name: "Bundled"
            icon: "link"
            iconColor: Theme.muted
        }
    }
}
