pragma ComponentBehavior: Bound

import QtQuick
import Orvex.Platform

// The column titles of one role's list.
Element {
    id: root

    property alias role: columns.role

    width: parent.width
    height: Theme.touchTarget * 0.6

    SessionColumns { id: columns }

    component Heading: Label {
        height: root.height
        size: Theme.textFine
        weight: Font.DemiBold
        tracking: Theme.fineTracking
        capitals: true
        color: Theme.muted
    }

    Row {
        x: Theme.spaceM
        width: parent.width - 2 * x
        height: parent.height

        Heading { width: columns.status; text: "Status" }
        Heading { width: parent.width - x - rest.width; text: "Session" }

        Row {
            id: rest
            height: parent.height

            Heading { width: columns.date; text: "Updated" }
            Heading { width: columns.person; text: "Creator" }
            Heading { width: columns.person; text: "Artist"; visible: columns.showsArtist }
            Heading { width: columns.person; text: "Approver"; visible: columns.showsApprover }
            Heading { width: columns.person; text: "Reviewer"; visible: columns.showsReviewer }
            Heading { width: columns.reviewed; text: "Reviewed"; horizontalAlignment: Text.AlignRight }
        }
    }
}
