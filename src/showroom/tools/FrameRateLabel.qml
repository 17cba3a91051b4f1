import QtQuick
import Orvex.Platform

// The FrameRateDisplay's text. It stands outside every canvas, so its sizes are pixels.
Label {
    name: "FrameRate"
    anchors {
        left: parent?.left
        right: parent?.right
        bottom: parent?.bottom
    }
    z: 1
    height: Math.max(1, Math.floor(2 * (parent?.height ?? 0) / 50))
    size: height
    color: Theme.meter
}
