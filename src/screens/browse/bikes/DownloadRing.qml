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

    ImageElement {
        id: ring
        name: "Ring"
        anchors.centerIn: parent
        width: 2 * Theme.touchTarget
        height: width
        color: Theme.accent

        ShaderEffect {
            readonly property real _FillAmount: ring.fillAmount
            readonly property real thickness: 2 * Theme.spaceXS / width
            readonly property color fillColor: ring.color
            readonly property color trackColor: Theme.nightLine

            anchors.fill: parent
            fragmentShader: Qt.resolvedUrl("shaders/DownloadIcon.frag.qsb")
        }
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
