import QtQuick
import Orvex.Platform

// Draws an ImageElement's picture, tinted by its colour; nothing while it has none.
ImageElement {
    id: root

    // Image.PreserveAspectFit, Image.PreserveAspectCrop or Image.Stretch
    property int fillMode: Image.PreserveAspectFit
    property real radius: 0

    ShaderEffect {
        // Above 1 when the picture is wider than its frame.
        readonly property real excess: root.hasPicture && root.width > 0 && root.height > 0 && root.fillMode !== Image.Stretch ? root.pictureSize.width * root.height / (root.pictureSize.height * root.width) : 1
        readonly property bool crops: root.fillMode === Image.PreserveAspectCrop

        readonly property Item picture: root
        readonly property color tint: root.color
        readonly property size visiblePart: crops ? Qt.size(Math.min(1, 1 / excess), Math.min(1, excess)) : Qt.size(1, 1)
        readonly property size extent: Qt.size(width, height)
        readonly property real cornerRadius: root.radius

        x: (root.width - width) / 2
        y: (root.height - height) / 2
        width: crops ? root.width : root.width * Math.min(1, excess)
        height: crops ? root.height : root.height * Math.min(1, 1 / excess)
        visible: root.hasPicture
        fragmentShader: "qrc:/qt/qml/Orvex/Platform/ui/shaders/Picture.frag.qsb"
    }
}
