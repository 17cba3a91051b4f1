import QtQuick
import Orvex.Platform

// A drawing over its caption.
Button {
    readonly property alias label: caption
    property alias icon: symbol.icon

    width: Theme.tileWidth
    height: Theme.roundButton

    ButtonFace {
        radius: Theme.radius
        fill: Theme.glass
        border {
            width: Theme.hairline
            color: Theme.line
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - Theme.spaceS
            spacing: Theme.spaceXS / 2

            Icon {
                id: symbol
                width: parent.width
                height: Theme.iconSizeSmall
            }

            Label {
                id: caption
                name: "Text"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                size: Theme.textTiny
                weight: Font.DemiBold
            }
        }
    }
}
