import QtQuick
import Orvex.Platform
import Orvex.Configure

// A feature's title over its description, beside the feature in landscape and under the bike upright. The element
// itself is the title's line; the description hangs below it, and the overlay shifts the two to centre them.
Element {
    id: root

    readonly property bool landscape: parent && parent.width > parent.height
    property color ink: Theme.ink

    anchorMin: landscape ? Qt.point(0, 0.5) : Qt.point(0, 0.17)
    anchorMax: landscape ? Qt.point(0.36, 0.5) : Qt.point(1, 0.17)
    pivot: Qt.point(0, 0.5)
    anchoredPosition: Qt.point(landscape ? 2 * Theme.margin : Theme.spaceL, 0)
    sizeDelta: Qt.point(landscape ? 0 : -2 * Theme.spaceL, title.implicitHeight)

    TitleText {
        id: title
        width: parent.width
        color: root.ink
    }

    Label {
        name: "Description"
        anchors {
            top: title.bottom
            topMargin: Theme.spaceS
        }
        width: parent.width
        wraps: true
        maximumLines: 6
        size: Theme.textSmall
        lineHeight: Theme.readingLineHeight
        color: root.ink
    }
}
