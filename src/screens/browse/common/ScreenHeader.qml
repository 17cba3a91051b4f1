import QtQuick
import Orvex.Platform

// The top of a dark screen: the back button, a small line, the title, and at the right whatever is declared inside.
// Where height is scarce the title moves up beside the button.
Element {
    id: root

    default property alias actions: trailing.data
    property alias backButton: back
    property alias backName: back.name
    property alias backIcon: back.icon
    property alias title: heading
    property alias eyebrow: smallLine
    property bool compact: parent.width > parent.height
    property real titleSize: Theme.textDisplay

    name: "Header"
    width: parent.width
    height: Theme.headerHeight + (compact ? 0 : Theme.titleBand)

    data: [
        DarkIconButton {
            id: back
            x: Theme.margin
            y: (Theme.headerHeight - height) / 2
            icon: "back"
        },
        Row {
            id: trailing
            x: root.width - width - Theme.margin
            y: (Theme.headerHeight - height) / 2
            spacing: Theme.spaceS
        },
        Column {
            x: root.compact ? back.x + back.width + Theme.spaceM : Theme.margin
            y: root.compact ? (root.height - height) / 2 : root.height - height - Theme.spaceM
            width: (root.compact ? trailing.x - Theme.spaceS : root.width - Theme.margin) - x

            Eyebrow {
                id: smallLine
                width: parent.width
                visible: text !== ""
            }

            Label {
                id: heading
                name: "HeaderText"
                width: parent.width
                size: root.compact ? Theme.textHeading : root.titleSize
                weight: Font.ExtraBold
                tracking: root.compact ? 0 : Theme.displayTracking
                color: Theme.snow
            }
        }
    ]
}
