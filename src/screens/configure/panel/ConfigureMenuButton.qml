import QtQuick
import Orvex.Platform
import Orvex.Configure

Button {
    id: root

    width: parent ? parent.width : 0
    height: Theme.railRow

    ConfigureMenuViewItem {
        label: normal
        labelSelected: chosen
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius - Theme.spaceXS / 2
        color: root.selected ? Theme.ink : root.pressed ? Theme.line : "transparent"
    }

    component Caption: ChoiceLabel {
        anchors {
            fill: parent
            leftMargin: Theme.spaceS
            rightMargin: Theme.spaceXS
        }
        verticalAlignment: Text.AlignVCenter
        wraps: true
        maximumLines: 2
    }

    Caption {
        id: normal
        name: "Label"
    }
    Caption {
        id: chosen
        name: "LabelSelected"
        color: Theme.snow
    }
}
