import QtQuick
import Orvex.Platform

// The lit ground of an accessory's picture.
ShaderEffect {
    property color lightColor: Theme.nightLine
    property color groundColor: Theme.slate
    readonly property size extent: Qt.size(width, height)

    fragmentShader: Qt.resolvedUrl("shaders/Spotlight.frag.qsb")
}
