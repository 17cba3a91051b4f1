import QtQuick
import Orvex.Platform
import Orvex.ReviewTool

// One earlier annotation: who decided what and when, the comment, and the snapshot with its marks.
FeedbackItemComponent {
    id: root

    width: parent ? parent.width : 0
    height: column.height + 2 * Theme.spaceS
    statusIcon: status
    itemNumber: number
    reviewer: author
    date: when
    comment: text
    image: snapshot
    refImage: reference

    Rectangle {
        width: parent.width
        height: Theme.hairline
        y: parent.height - height
        color: Theme.line
    }

    Column {
        id: column
        x: Theme.spaceM
        y: Theme.spaceS
        width: parent.width - 2 * x
        spacing: Theme.spaceXS

        Row {
            spacing: Theme.spaceS

            Picture {
                id: status
                name: "Status"
                width: 28
                height: 28
            }
            Label {
                id: number
                name: "Number"
                size: Theme.textCaption
                weight: Font.Bold
                height: 28
            }
        }

        // Every entry's texts have the same sizes; a long name takes a second line.
        Label {
            id: author
            name: "Reviewer"
            width: parent.width
            size: Theme.textFine
            color: Theme.graphite
            wraps: true
            maximumLines: 2
        }
        Label {
            id: when
            name: "Date"
            width: parent.width
            size: Theme.textFine
            color: Theme.muted
            wraps: true
            maximumLines: 2
        }
        Label {
            id: text
            name: "Comment"
            width: parent.width
            size: Theme.textCaption
            wraps: true
        }

        Row {
            spacing: Theme.spaceXS

            Picture {
                id: snapshot
                name: "Snapshot"
                width: reference.active ? (column.width - Theme.spaceXS) * 0.62 : column.width
                height: width * 9 / 16
                radius: Theme.radiusSmall
            }

            Picture {
                id: reference
                name: "Reference"
                width: (column.width - Theme.spaceXS) * 0.38
                height: snapshot.height
                radius: Theme.radiusSmall
                fillMode: Image.PreserveAspectCrop
            }
        }
    }
}
