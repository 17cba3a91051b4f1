import QtQuick
import Orvex.Platform

// A row of the country panel. The list takes every tap here, so the select button is only an arrow.
Element {
    name: "ItemTemplate"
    anchors.fill: parent
    enabled: false

    Label {
        name: "Label"
        anchors {
            left: parent.left
            right: marker.left
            margins: Theme.margin
            verticalCenter: parent.verticalCenter
        }
        size: Theme.textHeading
        weight: Font.Bold
        color: Theme.snow
    }

    Icon {
        id: marker
        name: "Selected"
        anchors {
            right: parent.right
            rightMargin: Theme.margin
            verticalCenter: parent.verticalCenter
        }
        icon: "check"
        color: Theme.accent
    }

    PillButton {
        name: "SelectButton"
        anchors.centerIn: marker
        width: Theme.spaceXL
        height: width

        Icon {
            anchors.centerIn: parent
            width: Theme.iconSizeSmall
            height: width
            icon: "forward"
            color: Theme.snow
        }
    }
}
