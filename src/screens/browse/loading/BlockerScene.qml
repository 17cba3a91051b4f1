import QtQuick
import Orvex.Platform
import Orvex.Browse

Element {
    name: "Blocker"
    anchors.fill: parent
    blocksInput: true

    BlockerView {
    }
}
