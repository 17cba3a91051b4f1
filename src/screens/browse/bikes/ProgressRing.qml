import QtQuick
import Orvex.Platform

// Shows its fill amount as a ring.
ImageElement {
    id: root

    property real lineWidth: Theme.spaceXS

    height: width
    color: Theme.accent

    ShaderEffect {
        readonly property real _FillAmount: root.fillAmount
        readonly property real thickness: 2 * root.lineWidth / width
        readonly property color fillColor: root.color
        readonly property color trackColor: Theme.nightLine

        anchors.fill: parent
        fragmentShader: Qt.resolvedUrl("shaders/DownloadIcon.frag.qsb")
    }
}
