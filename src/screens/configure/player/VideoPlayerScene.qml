import QtQuick
import Orvex.Platform
import Orvex.Browse
import Orvex.Configure

// The player page over the whole screen, with the overlay's own close button above it.
Panel {
    name: "VideoPlayer"
    anchors.fill: parent
    color: Theme.night
    blocksInput: true

    VideoPlayerView {
        backButton: close
        pageArea: page
    }

    Element {
        id: page
        name: "Page"
        anchors.fill: parent
    }

    DarkIconButton {
        id: close
        name: "BackButton"
        x: Theme.margin
        y: Theme.margin
        icon: "close"
    }
}
