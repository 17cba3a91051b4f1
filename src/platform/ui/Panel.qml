import QtQuick
import Orvex.Platform

// An area filled with the element's colour.
ImageElement {
    id: root

    property alias radius: area.radius
    property alias border: area.border

    color: Theme.paper

    Rectangle {
        id: area
        anchors.fill: parent
        color: root.color
    }
}
