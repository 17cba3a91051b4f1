import QtQuick
import Orvex.Platform
import Orvex.Configure

// The model's logo, its letters inked to stand on the light showroom; its name where there is no logo.
TopTitle {
    id: root

    content: logo.hasPicture ? logo : modelName

    Picture {
        id: logo
        name: "Logo"
        anchors.verticalCenter: parent.verticalCenter
        width: hasPicture ? Math.min(height * pictureSize.width / pictureSize.height, root.maxWidth) : 0
        height: Theme.iconSize
        layer.enabled: hasPicture
        layer.effect: ShaderEffect {
            readonly property color _Ink: Theme.ink
            fragmentShader: Qt.resolvedUrl("../shaders/LogoInk.frag.qsb")
        }
    }

    TitleText {
        id: modelName
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.maxWidth)
        visible: !logo.hasPicture
    }
}
