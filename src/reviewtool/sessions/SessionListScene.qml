pragma ComponentBehavior: Bound
import QtQuick
import Orvex.Platform
import Orvex.ReviewTool

// The sessions under the top bar, newest first, with the columns of the user's role.
Element {
    id: root

    readonly property string status: "qrc:/qt/qml/Orvex/ReviewTool/interface/status/"

    name: "SessionList"
    anchors {
        fill: parent
        topMargin: Theme.touchTarget + Theme.spaceM
        leftMargin: Theme.margin
        rightMargin: Theme.margin
        bottomMargin: Theme.margin
    }

    SessionListViewComponent {
        headers: [manager, approver, reviewer]
        columnWidths: sharedWidths
        itemTemplate: Component {
            SessionRow {
                widths: sharedWidths
            }
        }
        itemsContainer: rows
        approvedTexture: root.status + "approved.svg"
        changesTexture: root.status + "changes.svg"
        rejectedTexture: root.status + "rejected.svg"
        newTexture: root.status + "new.svg"
        updatedTexture: root.status + "updated.svg"
    }

    SessionColumnWidths {
        id: sharedWidths
    }

    Label {
        id: heading
        text: "Review sessions"
        size: Theme.textTitle
        weight: Font.ExtraBold
        tracking: Theme.displayTracking
    }

    Rectangle {
        id: card
        y: heading.height + Theme.spaceS
        width: parent.width
        height: parent.height - y
        radius: Theme.radius
        color: Theme.paper
        border {
            width: Theme.hairline
            color: Theme.line
        }
        clip: true

        Column {
            id: headers
            width: parent.width

            SessionHeader {
                id: manager
                name: "manager"
                role: "manager"
                widths: sharedWidths
            }
            SessionHeader {
                id: approver
                name: "approver"
                role: "approver"
                widths: sharedWidths
            }
            SessionHeader {
                id: reviewer
                name: "reviewer"
                role: "reviewer"
                widths: sharedWidths
            }

            Rectangle {
                width: parent.width
                height: Theme.hairline
                color: Theme.line
            }
        }

        Scroller {
            id: scroller
            name: "Sessions"
            y: headers.height
            width: parent.width
            height: parent.height - y
            content: Column {
                id: rows
                width: scroller.width
            }
        }
    }
}
