import QtQuick
import Orvex.Platform

// A light dialog in the middle of a scrim that covers its parent, the panel that fades. What is declared inside forms
// its column.
Element {
    id: root

    default property alias rows: column.data
    readonly property real innerWidth: column.width
    readonly property real spacing: column.spacing
    readonly property real maximumInnerHeight: height - 2 * Theme.margin - 2 * Theme.spaceL

    anchors.fill: parent
    blocksInput: true

    data: [
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        },
        // While the dialog fades, the card is drawn whole and then faded; else what lies on it would show through as
        // lighter shapes, such as the close button's disc.
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(root.width - 2 * Theme.spaceL, root.width > root.height ? Theme.dialogWideWidth : Theme.dialogWidth)
            height: column.height + 2 * Theme.spaceL
            radius: 1.5 * Theme.radius
            color: Theme.paper
            layer.enabled: root.parent.opacity < 1

            Column {
                id: column
                x: Theme.spaceL
                y: Theme.spaceL
                width: parent.width - 2 * x
                spacing: Theme.spaceM
            }
        }
    ]
}
