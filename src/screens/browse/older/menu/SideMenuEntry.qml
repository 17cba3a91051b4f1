import QtQuick
import Orvex.Platform

// One entry of the side menu. Its drawing fades with its caption, and both drift in as they do.
Button {
    id: root

    property alias icon: drawing.icon
    readonly property alias label: caption

    width: parent.width
    height: Theme.touchTarget + Theme.spaceS

    Label {
        id: caption
        name: "Text"
        x: drawing.width + Theme.spaceM + (1 - opacity) * Theme.spaceL
        width: parent.width - drawing.width - Theme.spaceM
        height: parent.height
        size: Theme.textHeading
        weight: Font.Bold
        tracking: Theme.capitalsTracking
        color: root.pressed ? Theme.accent : Theme.snow

        Icon {
            id: drawing
            anchors {
                right: parent.left
                rightMargin: Theme.spaceM
                verticalCenter: parent.verticalCenter
            }
            color: Theme.nightMuted
        }
    }
}
