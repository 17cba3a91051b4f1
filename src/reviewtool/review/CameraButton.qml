import QtQuick
import Orvex.Platform
import Orvex.ReviewTool

// A camera preset at the right of the review screen.
CameraButtonComponent {
    id: root

    property alias text: caption.text

    width: Theme.tileWidth
    height: Theme.roundButton
    label: caption
    icon: mark

    Rectangle {
        anchors {
            fill: parent
            margins: Theme.spaceXS
        }
        radius: Theme.radiusSmall
        color: root.pressed ? Theme.line : root.selected ? Theme.paper : Theme.glass
        border {
            width: Theme.hairline
            color: root.selected ? Theme.accent : Theme.line
        }
    }

    Element {
        name: "Image"
        anchors.fill: parent

        Icon {
            id: mark
            name: "Icon"
            y: Theme.spaceS
            anchors.horizontalCenter: parent.horizontalCenter
            width: 30
            height: width
            icon: "camera"
        }
    }

    Label {
        id: caption
        name: "Text"
        anchors {
            horizontalCenter: parent.horizontalCenter
            bottom: parent.bottom
            bottomMargin: Theme.spaceS
        }
        size: Theme.textTiny
        weight: Font.DemiBold
    }
}
