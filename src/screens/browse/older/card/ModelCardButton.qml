import QtQuick
import Orvex.Platform

// A round button of a model's card, with its caption below. What is declared inside lies on the disc.
Button {
    id: root

    default property alias content: face.data
    property alias icon: drawing.icon
    property alias fill: face.color
    readonly property alias image: drawing
    readonly property alias label: caption

    width: Theme.touchTarget + 2 * Theme.spaceM
    height: face.height + Theme.spaceL

    data: [
        Label {
            id: caption
            name: "Text"
            anchors.bottom: parent.bottom
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            size: 0.9 * Theme.textCaption
            weight: Font.DemiBold
            color: Theme.snow
        },
        Rectangle {
            id: face
            x: (root.width - width) / 2
            width: Theme.touchTarget
            height: width
            radius: width / 2
            scale: root.pressed ? Theme.pressedScale : 1
            color: Theme.slate
            border {
                width: Theme.hairline
                color: root.pressed ? Theme.snow : Theme.nightLine
            }

            Icon {
                id: drawing
                anchors.centerIn: parent
                color: Theme.snow
            }
        }
    ]
}
