import QtQuick
import Orvex.Platform
import Orvex.Browse

Panel {
    id: root
    name: "LoadingPanel"
    anchors.fill: parent
    color: Theme.night
    blocksInput: true

    LoadingPanel {
        renderItem: capture
        renderItemMaterial: wipe
        animatingLoadingBar: bar
        animatingLoadingBarBg: track
        progressLabel: progress
    }

    // Only the start-up screen is opaque; later the panel is a veil over another screen.
    Wordmark {
        anchors {
            horizontalCenter: parent.horizontalCenter
            bottom: parent.verticalCenter
            bottomMargin: 2 * Theme.spaceXL
        }
        size: Theme.textDisplay
        opacity: Math.floor(root.color.a)
    }

    Label {
        id: progress
        name: "ProgressLabel"
        anchors {
            horizontalCenter: parent.horizontalCenter
            top: parent.verticalCenter
            topMargin: Theme.touchTarget
        }
        size: Theme.textSmall
        weight: Font.DemiBold
        tracking: Theme.capitalsTracking
        color: Theme.nightMuted
    }

    Panel {
        id: track
        name: "AnimatingBarBg"
        width: parent.width
        height: Theme.scrollMark
        color: Theme.nightLine
    }

    Panel {
        id: bar

        property real travel

        name: "AnimatingBar"
        x: travel * (parent.width + width) - width
        width: parent.width / 3
        height: track.height
        color: Theme.accent

        NumberAnimation on travel  {
            from: 0
            to: 1
            duration: 1.5 * Theme.spinDuration
            easing.type: Easing.InOutSine
            loops: Animation.Infinite
            running: bar.visible
        }
    }

    ImageElement {
        id: capture
        name: "RenderItem"
        anchors.fill: parent
        active: false

        Wipe {
            id: wipe
            picture: capture
        }
    }
}
