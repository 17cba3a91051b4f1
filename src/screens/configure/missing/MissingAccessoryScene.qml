import QtQuick
import Orvex.Platform
import Orvex.Configure

// A struck-out eye beside "3D", which reads in every language.
Panel {
    name: "MissingAccessoryIcon"
    x: parent.width - width - Theme.margin
    y: Theme.headerHeight
    width: content.width + 2 * Theme.spaceM
    height: Theme.spaceXL
    radius: height / 2
    color: Theme.scrim

    MissingAccessoryIconOverlay {
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.spaceXS

        Icon {
            name: "Icon"
            width: Theme.iconSizeSmall
            height: width
            icon: "unseen"
            color: Theme.snow
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: "3D"
            size: Theme.textSmall
            weight: Font.Bold
            color: Theme.snow
        }
    }
}
