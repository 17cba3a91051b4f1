import QtQuick
import Orvex.Platform

// The rounded ground of a card on a dark screen. It cuts off what is declared inside it, and gives way under a press.
Element {
    id: root

    default property alias content: inside.data
    property bool pressed: (parent as Button)?.pressed ?? false
    property alias fill: inside.color

    anchors.fill: parent
    clip: true
    scale: pressed ? Theme.pressedCardScale : 1

    Behavior on scale  {
        NumberAnimation {
            duration: Theme.pressDuration
        }
    }

    data: [
        Rectangle {
            id: inside
            anchors.fill: parent
            color: Theme.slate
        },
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: root.pressed ? Theme.nightPressed : "transparent"
            border {
                width: Theme.hairline
                color: Theme.nightEdge
            }
        },
        // Clipping is rectangular, so a frame in the screen's colour covers the corners.
        Rectangle {
            anchors {
                fill: parent
                margins: -Theme.radius
            }
            radius: 2 * Theme.radius
            color: "transparent"
            border {
                width: Theme.radius
                color: Theme.night
            }
        }
    ]
}
