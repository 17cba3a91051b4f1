import QtQuick
import Orvex.Platform
import Orvex.Configure

// The chosen paint, with its surcharge when it has one.
TopTitle {
    id: root

    content: texts

    Row {
        id: texts
        anchors.verticalCenter: parent.verticalCenter

        TitleText {
            width: Math.min(implicitWidth, root.maxWidth - surcharge.width)
            size: Theme.textBody
        }

        Label {
            id: surcharge
            name: "Description"
            size: Theme.textBody
            weight: Font.Medium
            color: Theme.accent
        }
    }
}
