import QtQuick
import Orvex.Platform

// A model's name running up the sliver of a card beside the focused one, from this element's position.
Element {
    readonly property alias label: caption

    anchorMin: Qt.point(0, 0.5)
    anchorMax: Qt.point(0, 0.5)

    Label {
        id: caption
        y: -height / 2
        transformOrigin: Item.Left
        rotation: -90 - Math.atan(Theme.slant) * 180 / Math.PI
        size: Theme.textBody
        weight: Font.ExtraBold
        tracking: 2 * Theme.capitalsTracking
        color: Theme.snow
    }
}
