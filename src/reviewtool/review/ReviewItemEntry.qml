import QtQuick
import Orvex.Platform
import Orvex.ReviewTool

// An item of the session in the left panel; the current one is marked.
ReviewItemComponent {
    id: root

    width: parent ? parent.width : 0
    height: Theme.railRow
    label: title
    feedbackLabel: count
    feedbackIcon: feedback
    statusIcon: status

    Rectangle {
        anchors.fill: parent
        color: root.selected ? Theme.mist : root.pressed ? Theme.line : "transparent"
    }

    Rectangle {
        width: Theme.scrollMark
        height: parent.height
        color: Theme.accent
        visible: root.selected
    }

    Element {
        name: "Panel"
        anchors {
            fill: parent
            leftMargin: Theme.spaceM
            rightMargin: Theme.spaceS
        }

        Picture {
            id: status
            name: "Status Icon"
            width: 32
            height: 32
            anchors.verticalCenter: parent.verticalCenter
        }

        Label {
            id: title
            name: "Title"
            // The count's room is the title's while the item has no feedback; a long title takes a second line.
            anchors {
                left: parent.left
                leftMargin: 32 + Theme.spaceS
                right: feedback.active ? feedback.left : parent.right
                rightMargin: Theme.spaceS
                verticalCenter: parent.verticalCenter
            }
            size: Theme.textCaption
            weight: root.selected ? Font.Bold : Font.Normal
            wraps: true
            maximumLines: 2
        }

        Button {
            id: feedback
            name: "Feedback Icon"
            anchors {
                right: parent.right
                verticalCenter: parent.verticalCenter
            }
            width: 64
            height: 40

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: feedback.pressed ? Theme.ink : Theme.graphite
            }

            Icon {
                x: Theme.spaceXS
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                icon: "document"
                color: Theme.snow
            }

            Label {
                id: count
                name: "Count"
                anchors {
                    right: parent.right
                    rightMargin: Theme.spaceS
                    verticalCenter: parent.verticalCenter
                }
                size: Theme.textFine
                weight: Font.Bold
                color: Theme.snow
            }
        }
    }
}
