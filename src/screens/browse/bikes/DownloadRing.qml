import QtQuick
import Orvex.Platform
import Orvex.Browse

// Covers a card's picture while its bike is being downloaded.
Panel {
    name: "DownloadIndicator"
    anchors.fill: parent
    color: Theme.scrim

    BikeSelectDownloadIndicator {
        downloadText: percentage
        downloadIndicator: ring
        loadingIcon: waiting
        configureIcon: done
    }

    ProgressRing {
        id: ring
        name: "Ring"
        anchors.centerIn: parent
        width: 2 * Theme.touchTarget
    }

    Label {
        id: percentage
        name: "DownloadText"
        anchors.centerIn: parent
        opacity: waiting.active ? 0 : 1
        size: Theme.textHeading
        weight: Font.Bold
        color: Theme.snow
    }

    Icon {
        id: waiting
        anchors.centerIn: parent
        icon: "download"
        color: Theme.snow
    }

    Icon {
        id: done
        anchors.centerIn: parent
        active: false
        icon: "check"
        color: Theme.snow
    }
}
