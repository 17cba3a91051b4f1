pragma ComponentBehavior: Bound
import QtQuick
import Orvex.Platform
import Orvex.ReviewTool

// The column titles of one role's list.
Element {
    id: root

    property alias role: columns.role
    required property SessionColumnWidths widths

    width: parent.width
    height: Theme.touchTarget * 0.6

    SessionColumns {
        id: columns
    }

    component Heading: Label {
        height: root.height
        size: Theme.textFine
        weight: Font.DemiBold
        tracking: Theme.fineTracking
        capitals: true
        color: Theme.muted
        shrinks: false
    }

    // A heading is named after the cells below it, whose widths it shares.
    component HeadingCell: Item {
        property alias name: heading.name
        property alias text: heading.text

        height: root.height

        Heading {
            id: heading
            width: parent.width - Theme.spaceS
        }
    }

    Row {
        x: Theme.spaceM
        width: parent.width - 2 * x
        height: parent.height

        Heading {
            width: columns.status
            text: "Status"
        }
        Heading {
            width: parent.width - x - rest.width
            text: "Session"
        }

        Row {
            id: rest
            height: parent.height

            HeadingCell {
                width: root.widths.date
                name: "Date"
                text: "Updated"
            }
            HeadingCell {
                width: root.widths.creator
                name: "Creator"
                text: "Creator"
            }
            HeadingCell {
                width: root.widths.artist
                name: "Artist"
                text: "Artist"
                visible: columns.showsArtist
            }
            HeadingCell {
                width: root.widths.approver
                name: "Approver"
                text: "Approver"
                visible: columns.showsApprover
            }
            HeadingCell {
                width: root.widths.reviewer
                name: "Reviewer"
                text: "Reviewer"
                visible: columns.showsReviewer
            }
            Heading {
                width: root.widths.reviewed
                name: "ReviewedItems"
                text: "Reviewed"
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
