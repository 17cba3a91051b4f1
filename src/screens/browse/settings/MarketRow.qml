import QtQuick
import Orvex.Platform

// A row of the market picker.
Element {
    name: "ItemTemplate"
    anchors.fill: parent

    Label {
        name: "Label"
        anchors {
            left: parent.left
            right: select.left
            leftMargin: Theme.spaceL
            rightMargin: Theme.spaceS
            verticalCenter: parent.verticalCenter
        }
        size: Theme.textHeading
        weight: Font.Bold
        color: Theme.snow
    }

    Icon {
        name: "Selected"
        anchors {
            right: parent.right
            rightMargin: Theme.spaceL
            verticalCenter: parent.verticalCenter
        }
        icon: "check"
        color: Theme.accent
    }

    PillButton {
        id: select
        name: "SelectButton"
        anchors {
            right: parent.right
            rightMargin: Theme.spaceM
            verticalCenter: parent.verticalCenter
        }
    }
}
