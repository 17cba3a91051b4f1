import QtQuick
import Orvex.Platform

// An active filter, laid out from the top left by its view. A tap anywhere on it removes it.
Element {
    id: root

    anchorMin: Qt.point(0, 1)
    anchorMax: Qt.point(0, 1)
    pivot: Qt.point(0, 1)
    sizeDelta: Qt.point(caption.implicitWidth + 64, 56)

    Button {
        name: "Border"
        anchors.fill: parent

        ButtonFace {
            fill: Theme.slate
            border {
                width: Theme.hairline
                color: Theme.nightLine
            }
        }

        Label {
            id: caption
            x: Theme.spaceS + Theme.hairline
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.textSmall
            weight: Font.Medium
            color: Theme.snow
        }

        Icon {
            anchors {
                right: parent.right
                rightMargin: Theme.spaceS - Theme.hairline
                verticalCenter: parent.verticalCenter
            }
            width: Theme.textCaption
            height: width
            icon: "close"
            color: Theme.nightMuted
        }
    }
}
