import QtQuick
import Orvex.Platform

// A scroll view around its `content`, with a thin position mark while there is more than fits.
ScrollView {
    id: root

    property bool horizontal: false
    property color markColor: Theme.muted

    flickable: area

    Flickable {
        id: area
        anchors.fill: parent
        clip: true
        contentWidth: root.horizontal && root.content ? root.content.width : width
        contentHeight: !root.horizontal && root.content ? root.content.height : height
        flickableDirection: root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        maximumFlickVelocity: 5000
    }

    Rectangle {
        x: root.width - 2 * width
        y: Math.max(0, Math.min(root.height - height, area.visibleArea.yPosition * root.height))
        width: Theme.scrollMark
        height: Math.max(Theme.spaceL, area.visibleArea.heightRatio * root.height)
        radius: width / 2
        color: root.markColor
        opacity: area.moving ? 0.8 : 0.3
        visible: area.contentHeight > area.height + 1
    }
}
