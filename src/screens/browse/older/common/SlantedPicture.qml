import QtQuick
import Orvex.Platform
import Orvex.Browse

// A picture that covers a slanted shape. The shape has a texture of its own, drawn again only when it changes.
ModelsPanelBgImage {
    id: root

    property bool first
    property bool last
    property real run: Theme.slant
    property real zoom: 1

    // How far the picture is moved up, as a fraction of the height.
    property real lift

    ShaderEffect {
        id: shape

        readonly property real _IsFirst: root.first
        readonly property real _IsLast: root.last
        readonly property real _Angle: root.run
        readonly property real _RectWidth: width
        readonly property real _RectHeight: height

        anchors.fill: parent
        fragmentShader: Qt.resolvedUrl("shaders/ModelMask.frag.qsb")
    }

    ShaderEffect {
        readonly property Item picture: root
        readonly property Item mask: ShaderEffectSource {
            sourceItem: shape
            hideSource: true
            textureSize {
                width: Theme.maskSize
                height: Theme.maskSize
            }
        }
        readonly property vector4d _Effect: root.effect
        readonly property rect visibleArea: root.visibleArea
        readonly property color tint: root.hasPicture ? root.color : "black"
        readonly property color ground: Theme.night
        readonly property real zoom: root.zoom
        readonly property real lift: root.lift

        anchors.fill: parent
        fragmentShader: Qt.resolvedUrl("shaders/BgImage.frag.qsb")
    }
}
