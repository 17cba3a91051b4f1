import QtQuick
import Orvex.Platform
import Orvex.BaseLib
import Orvex.Showroom

// The interface's side of the showroom, for the back of a canvas: the backdrops with the rendered bike over them.
// The backdrops only hold their pictures and tints; one opaque pass draws them all, and the bike, at once.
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

    RectTransformAnchoredPositionTweenComponent {
    }

    ImageElement {
        id: background
        name: "Background"
        anchors.fill: parent
        source: root.backdrops + "city.svg"

        ImageColorTweenComponent {
        }
    }

    ImageElement {
        id: tech
        name: "TechBackground"
        anchors.fill: parent
        color: "transparent"

        ImageColorTweenComponent {
        }
    }

    ImageElement {
        id: techInner
        name: "TechBackgroundInner"
        anchors.fill: parent
        source: root.backdrops + "technology.svg"
        color: Qt.alpha(Theme.snow, 0)

        ImageColorTweenComponent {
        }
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
            readonly property Item _Backdrop: background
            readonly property Item _TechBackdrop: techInner
            readonly property real _VignetteAmount: image.vignetteAmount
            readonly property real _VignetteAdaptation: image.vignetteAdaptation
            readonly property real _Noise: image.noise
            readonly property real _ShowsScene: image.hasTexture ? 1 : 0
            readonly property color _BackdropTint: background.color
            readonly property color _TechColor: tech.color
            readonly property color _TechTint: techInner.color

            anchors.fill: parent
            blending: false
            fragmentShader: "qrc:/qt/qml/Orvex/Showroom/image/shaders/" + (image.showsBlur ? "CloseUpImage" : "SceneImage") + ".frag.qsb"
        }
    }
}
