import QtQuick
import Orvex.Platform
import Orvex.Browse

// White with an edge, so that it reads on the light showroom and on a dark close-up alike.
IconButton {
    name: "BackButton"
    x: Theme.margin
    y: (Theme.headerHeight - height) / 2
    icon: "back"
    border {
        width: Theme.hairline
        color: Theme.line
    }

    MenuButtonView {
    }
}
