import QtQuick
import Orvex.Platform

// The ground of a browsing screen: it covers its parent and keeps the pointer from what lies behind.
Panel {
    readonly property bool landscape: width > height

    anchors.fill: parent
    color: Theme.night
    blocksInput: true
}
