import QtQuick
import Orvex.Platform

// A button with a caption, the child "Text". The accent colour marks a screen's main action.
Button {
    property alias label: caption
    property alias text: caption.text
    property alias textColor: caption.color
    property alias fill: face.fill
    property alias border: face.border

    implicitWidth: caption.implicitWidth + 2 * Theme.spaceL
    implicitHeight: Theme.touchTarget

    ButtonFace {
        id: face
        fill: Theme.accent

        Label {
            id: caption
            name: "Text"
            anchors {
                fill: parent
                leftMargin: Theme.spaceS
                rightMargin: Theme.spaceS
            }
            horizontalAlignment: Text.AlignHCenter
            size: Theme.textSmall
            weight: Font.DemiBold
            capitals: true
            tracking: Theme.capitalsTracking
            color: Theme.snow
        }
    }
}
