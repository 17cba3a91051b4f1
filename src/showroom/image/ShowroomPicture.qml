import QtQuick
import Orvex.Platform
import Orvex.BaseLib
import Orvex.Showroom

// The interface's side of the showroom, for the back of a canvas: the backdrops with the rendered bike over them.
Element {
    id: root

    readonly property string backdrops: "qrc:/qt/qml/Orvex/Showroom/image/backdrops/"

    name: "SceneContainer"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)

    SceneImageContainer {
        sceneImage: image
        backgroundImage: background
        techBackground: tech
        techBackgroundInner: techInner
        sprites: [root.backdrops + "city.svg", root.backdrops + "racing.svg", root.backdrops + "adventure.svg"]
    }

    RectTransformAnchoredPositionTweenComponent {}

    Backdrop {
        id: background
        name: "Background"
        source: root.backdrops + "city.svg"
        isOpaque: true
    }

    ImageElement {
        id: tech
        name: "TechBackground"
        anchors.fill: parent
        color: "transparent"

        ImageColorTweenComponent {}

        Rectangle {
            anchors.fill: parent
            color: tech.color
        }
    }

    Backdrop {
        id: techInner
        name: "TechBackgroundInner"
        source: root.backdrops + "technology.svg"
        color: Qt.alpha(Theme.snow, 0)
    }

    Element {
        name: "SceneImage"
        anchors.fill: parent

        SceneImage {
            id: image
            source: sceneTexture
        }

        RenderTextureSource {
            id: sceneTexture
        }

        RenderTextureSource {
            id: blurredTexture
            globalName: "_BlurredSceneTex"
        }

        ShaderEffect {
            readonly property Item _SceneTex: sceneTexture
            readonly property Item _BlurredSceneTex: blurredTexture
            readonly property real _VignetteAmount: image.vignetteAmount
            readonly property real _VignetteAdaptation: image.vignetteAdaptation
            readonly property real _Noise: image.noise

            anchors.fill: parent
            visible: image.hasTexture
            fragmentShader: "qrc:/qt/qml/Orvex/Showroom/image/shaders/"
                            + (image.showsBlur ? "CloseUpImage" : "SceneImage") + ".frag.qsb"
        }
    }
}
