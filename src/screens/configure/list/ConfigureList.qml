import QtQuick
import Orvex.Platform
import Orvex.Browse
import Orvex.Configure

// A card that is as tall as its rows, and scrolls once it has filled its parent.
Element {
    id: root
    anchors.fill: parent

    ConfigureListView {
        scroll: scroller
        card: ground
        rowTemplate: Component {
            ConfigureListRow {
            }
        }
    }

    DetailsTween {
        list: [ground]
        delayIn: 0.1
        delayOut: 0
        animDurIn: 0.3
        animDurOut: 0.12
        offset: 0.03
        easeIn: "expoOut"
    }

    GlassCard {
        id: ground
        width: parent.width
        height: Math.min(root.height, rows.height + 2 * Theme.spaceXS)

        Scroller {
            id: scroller
            anchors {
                fill: parent
                topMargin: Theme.spaceXS
                bottomMargin: Theme.spaceXS
            }
            content: Column {
                id: rows
                width: scroller.width
            }
        }
    }
}
