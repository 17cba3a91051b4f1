import QtQuick
import Orvex.Platform
import Orvex.Browse
import Orvex.Configure

// Stands where the category menu stands while the bike is configured.
Scroller {
    name: "BikeSelector"
    y: Theme.headerHeight
    width: Theme.margin + Theme.stripWidth
    height: Math.min(buttons.height, parent.height - 2 * Theme.headerHeight)
    content: Column {
        id: buttons
        leftPadding: Theme.margin
        bottomPadding: Theme.spaceS
        spacing: Theme.spaceXS
    }

    BikeSelector {
        strip: buttons
        itemTemplate: Component {
            BikeSelectorButton {
            }
        }
    }

    ListTween {
        delayIn: 0
        delayOut: 0
        animDurIn: 0.45
        animDurOut: 0.2
        easeIn: "expoOut"
    }
}
