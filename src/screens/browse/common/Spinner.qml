import QtQuick
import Orvex.Platform

// An arc that turns for as long as it is on view.
Icon {
    id: root

    width: Theme.touchTarget
    height: width
    icon: "spinner"
    color: Theme.snow

    NumberAnimation on rotation  {
        from: 0
        to: 360
        duration: Theme.spinDuration
        loops: Animation.Infinite
        running: root.visible
    }
}
