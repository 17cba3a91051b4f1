import QtQuick

// The material of a CircleSectionMaterialModifier, which sets these values.
ShaderEffect {
    property real _InnerRadius
    property real _OuterRadius
    property real _FillAmount
    property real _Gap
    property real _Rotation
    property color _Color
    property real _BackgroundAmount

    anchors.fill: parent
    z: -1
    fragmentShader: "qrc:/qt/qml/Orvex/BaseLib/ui/rings/shaders/Ring.frag.qsb"
}
