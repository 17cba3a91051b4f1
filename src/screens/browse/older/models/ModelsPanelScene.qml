pragma ComponentBehavior: Bound
import QtQuick
import Orvex.Platform
import Orvex.Browse

// Nothing here blocks input, or the carousel would get no gestures.
Element {
    id: root

    readonly property bool stacked: height > 1.4 * width

    name: "ModelsPanel"
    anchors.fill: parent

    ModelsPanelView {
        row: carousel
        ground: dark
        itemTemplate: Component {
            ModelCard {
                stacked: root.stacked
            }
        }
    }

    Panel {
        id: dark
        name: "Ground"
        anchors.fill: parent
        color: Theme.night
    }

    Element {
        id: carousel
        name: "Carousel"
        y: root.stacked ? (root.height - height - 4 * Theme.spaceXL) / 2 : 0
        width: parent.width
        height: root.stacked ? width : parent.height
    }

    Wordmark {
        x: Theme.margin
        y: (Theme.headerHeight - height) / 2
        size: Theme.textBody
        opacity: dark.opacity
    }
}
