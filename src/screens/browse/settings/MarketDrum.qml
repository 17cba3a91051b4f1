import QtQuick
import Orvex.Platform
import Orvex.Browse

// A picker list of copies of `row` on a dark screen, with its centre marked.
Item {
    readonly property alias list: markets
    property alias row: markets.itemTemplate
    property real maximumHeight

    height: Math.min(maximumHeight, 5 * markets.defaultRowHeight)

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: markets.defaultRowHeight
        radius: height / 2
        color: Theme.slate
        border {
            width: Theme.hairline
            color: Theme.nightLine
        }
    }

    ScrollList {
        id: markets
        name: "CountryList"
        anchors.fill: parent
        clip: true
        defaultRowHeight: Theme.touchTarget + 2 * Theme.spaceM
        borderItemScale: 0.8
    }

    // The rows come out of the dark and go back into it, which hides where the ring closes.
    Shade {
        width: parent.width
        height: parent.height / 4
        rotation: 180
    }

    Shade {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height / 4
    }
}
