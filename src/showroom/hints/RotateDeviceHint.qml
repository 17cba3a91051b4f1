import QtQuick
import Orvex.Platform
import Orvex.Showroom

// Sits under the bike in the upright showroom, and lets the pointer through.
Element {
    name: "RotateDevice"
    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height * 0.69
    width: content.width + 2 * Theme.spaceM
    height: Theme.iconSize + 2 * Theme.spaceS

    RotateDeviceView {
        title: heading
        icon: symbol
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.scrim
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.spaceS

        Icon {
            id: symbol
            icon: "rotate"
            color: Theme.snow
        }

        Label {
            id: heading
            name: "Title"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 7 * Theme.spaceXL)
            size: Theme.textSmall
            color: Theme.snow
        }

        // The key that turns the window, which stands in for the device.
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: key.width + Theme.spaceM
            height: key.height + Theme.spaceXS
            radius: Theme.radiusSmall
            color: "transparent"
            border.color: Theme.nightMuted
            border.width: Theme.hairline

            Label {
                id: key
                name: "Key"
                anchors.centerIn: parent
                text: "Ctrl+R"
                size: Theme.textCaption
                weight: Font.DemiBold
                color: Theme.snow
            }
        }
    }
}
