import QtQuick
import Orvex.Platform

// The ground of a feature's title: the element's colour, fading out away from the screen's edge.
ImageElement {
    id: root

    property bool upwards: false

    ShaderEffect {
        readonly property color _Color: root.color
        readonly property real _SolidPart: 0.7
        readonly property real _Upwards: root.upwards ? 1 : 0

        anchors.fill: parent
        fragmentShader: Qt.resolvedUrl("shaders/TitleBand.frag.qsb")
    }
}
