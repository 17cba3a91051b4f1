import QtQuick
import Orvex.Platform

// Draws `picture` over its parent, as far as a slanted edge has not taken it away. A view sets the parameters.
ShaderEffect {
    property Item picture
    property color _Color: Theme.snow
    property real _RectWidth: 1
    property real _RectHeight: 1
    property real _Angle
    property real _Flip
    property real _Value

    anchors.fill: parent
    fragmentShader: Qt.resolvedUrl("shaders/Wipe.frag.qsb")
}
