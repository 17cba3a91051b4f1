import QtQuick
import Orvex.Platform

// One place to send the share picture: a round button with its drawing over its name.
Button {
    id: root

    property alias icon: drawing.source
    property alias label: caption

    width: Theme.tileWidth
    height: Theme.touchTarget + Theme.spaceXS + caption.height

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.touchTarget
        height: width
        radius: width / 2
        color: root.pressed ? Theme.nightPressed : Theme.slate
        border {
            width: Theme.hairline
            color: Theme.nightLine
        }
        scale: root.pressed ? Theme.pressedScale : 1

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.pressDuration
            }
        }

        Icon {
            id: drawing
            name: "Icon"
            anchors.centerIn: parent
            color: Theme.snow
        }
    }

    Label {
        id: caption
        name: "Text"
        y: Theme.touchTarget + Theme.spaceXS
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        size: Theme.textCaption
        weight: Font.DemiBold
        color: Theme.snow
    }
}
