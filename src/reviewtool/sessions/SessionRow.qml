pragma ComponentBehavior: Bound
import QtQuick
import Orvex.Platform
import Orvex.ReviewTool

// One session: a press anywhere opens it, the approver and reviewer cells assign where the role allows.
SessionItemComponent {
    id: root

    property alias role: columns.role
    required property SessionColumnWidths widths

    width: parent ? parent.width : 0
    height: Theme.touchTarget
    internalStatusIcon: internalIcon
    internalStatusLabel: internalLabel
    title: titleText
    description: descriptionText
    date: dateText
    creator: creatorText
    artist: artistText
    reviewer: reviewerCell.label
    approver: approverCell.label
    reviewedItems: reviewedText
    approverButton: approverCell
    reviewerButton: reviewerCell

    SessionColumns {
        id: columns
    }

    // Every cell of a column has the column's one size; where the titles need the room, it breaks onto two lines.
    component Cell: Label {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        size: Theme.textCaption
        color: Theme.graphite
        wraps: true
        maximumLines: 2
    }

    component Assignable: Button {
        property alias label: assigned

        height: root.height

        Rectangle {
            anchors {
                fill: parent
                margins: Theme.spaceXS
            }
            radius: Theme.radiusSmall
            color: parent.pressed ? Theme.line : Theme.mist
            visible: parent.interactable
        }

        Cell {
            id: assigned
            name: "Name"
            x: Theme.spaceS
            width: parent.width - 2 * x
        }
    }

    Rectangle {
        anchors.fill: parent
        color: root.pressed ? Theme.mist : Theme.paper
    }

    Rectangle {
        width: parent.width
        height: Theme.hairline
        y: parent.height - height
        color: Theme.line
    }

    Row {
        x: Theme.spaceM
        width: parent.width - 2 * x
        height: parent.height

        Item {
            width: columns.status
            height: parent.height

            Picture {
                id: internalIcon
                name: "InternalStatusIcon"
                width: 40
                height: 40
                anchors.verticalCenter: parent.verticalCenter
            }
            Cell {
                id: internalLabel
                name: "InternalStatusLabel"
                width: parent.width - Theme.spaceXS
                maximumLines: 3
                size: Theme.textTiny
            }
        }

        Column {
            width: parent.width - x - rest.width
            anchors.verticalCenter: parent.verticalCenter

            Label {
                id: titleText
                name: "Title"
                width: parent.width - Theme.spaceS
                size: Theme.textSmall
                weight: Font.DemiBold
                wraps: true
                maximumLines: 2
            }
            Label {
                id: descriptionText
                name: "Description"
                width: parent.width - Theme.spaceS
                size: Theme.textFine
                color: Theme.muted
                shrinks: false
            }
        }

        Row {
            id: rest
            height: parent.height

            Item {
                width: root.widths.date
                height: parent.height
                Cell {
                    id: dateText
                    name: "Date"
                    width: parent.width - Theme.spaceS
                    size: Theme.textFine
                }
            }
            Item {
                width: root.widths.creator
                height: parent.height
                Cell {
                    id: creatorText
                    name: "Creator"
                    width: parent.width - Theme.spaceS
                }
            }
            Item {
                width: root.widths.artist
                height: parent.height
                visible: columns.showsArtist
                Cell {
                    id: artistText
                    name: "Artist"
                    width: parent.width - Theme.spaceS
                }
            }
            Assignable {
                id: approverCell
                name: "ApproverButton"
                width: root.widths.approver
                visible: columns.showsApprover
            }
            Assignable {
                id: reviewerCell
                name: "ReviewerButton"
                width: root.widths.reviewer
                visible: columns.showsReviewer
            }
            Item {
                width: root.widths.reviewed
                height: parent.height
                Cell {
                    id: reviewedText
                    name: "ReviewedItems"
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    weight: Font.DemiBold
                    color: Theme.ink
                }
            }
        }
    }
}
