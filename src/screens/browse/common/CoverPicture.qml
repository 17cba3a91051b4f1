import QtQuick
import Orvex.Platform
import Orvex.Browse

// A picture that an ImageScaler lets cover its parent, which clips it.
Picture {
    id: root

    property real zoom: 1

    name: "Background"
    anchors.fill: parent

    ImageScaler {
        parentElem: root
        uiScaleX: root.zoom
        uiScaleY: root.zoom
        forceAlwaysUpdate: true
    }
}
