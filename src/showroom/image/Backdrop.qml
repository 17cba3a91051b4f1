import QtQuick
import Orvex.Platform
import Orvex.BaseLib

// A smooth picture stretched over its parent, whose tint can be faded.
ImageElement {
    id: root

    property bool isOpaque: false

    anchors.fill: parent

    ImageColorTweenComponent {}

    ShaderEffect {
        readonly property Item picture: root
        readonly property color tint: root.color

        anchors.fill: parent
        visible: root.color.a > 0
        blending: !root.isOpaque
        fragmentShader: "qrc:/qt/qml/Orvex/Showroom/image/shaders/Backdrop.frag.qsb"
    }
}
