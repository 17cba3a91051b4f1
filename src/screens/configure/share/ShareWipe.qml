import QtQuick

// The red band behind the share picture. The dialog sets _Color, _Angle and _Value.
ShaderEffect {
    property color _Color
    property real _Angle
    property real _Value
    readonly property real _RectWidth: width
    readonly property real _RectHeight: height

    anchors.fill: parent
    fragmentShader: Qt.resolvedUrl("shaders/ShareWipe.frag.qsb")
}
