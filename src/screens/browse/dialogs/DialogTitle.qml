import QtQuick
import Orvex.Platform

// The first row of a dialog: its title, with room at the right for the close button that is declared inside.
Item {
    readonly property alias label: heading

    width: parent.width
    height: heading.y + heading.height

    Rectangle {
        width: Theme.spaceXL
        height: Theme.scrollMark
        color: Theme.accent
    }

    Label {
        id: heading
        name: "Title"
        y: Theme.spaceM
        width: parent.width - Theme.touchTarget
        size: Theme.textHeading
        weight: Font.ExtraBold
        wraps: true
        maximumLines: 3
        lineHeight: 1
    }
}
