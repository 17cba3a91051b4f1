import QtQuick
import Orvex.Platform

// "Part number: " and the number.
Element {
    readonly property alias title: titleLabel
    readonly property alias value: valueLabel

    name: "PartNumber"
    implicitWidth: valueLabel.x + valueLabel.width
    implicitHeight: valueLabel.height

    Label {
        id: titleLabel
        name: "Title"
        size: Theme.textFine
        color: Theme.muted
    }

    Label {
        id: valueLabel
        name: "Value"
        x: titleLabel.width
        size: Theme.textFine
        color: Theme.muted
    }
}
