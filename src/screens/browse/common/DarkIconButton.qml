import QtQuick
import Orvex.Platform

// The round button of the dark screens.
IconButton {
    iconColor: Theme.snow
    fill: selected ? Theme.snow : Theme.slate
    border {
        width: Theme.hairline
        color: Theme.nightLine
    }
}
