import QtQuick
import Orvex.Platform

// A card's button that pairs a drawing with the size of the download.
Button {
    id: root

    property alias icon: drawing.icon
    property alias fill: face.fill

    implicitWidth: content.width + 2 * Theme.spaceM
    implicitHeight: Theme.touchTarget

    ButtonFace {
        id: face
        anchors {
            topMargin: Theme.spaceXS
            bottomMargin: Theme.spaceXS
        }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: Theme.spaceXS

            Icon {
                id: drawing
                width: Theme.iconSizeSmall
                height: width
                color: Theme.snow
            }

            Label {
                name: "Text"
                height: drawing.height
                size: Theme.textSmall
                weight: Font.DemiBold
                color: Theme.snow
            }
        }
    }
}
