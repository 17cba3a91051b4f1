import QtQuick
import Orvex.Platform
import Orvex.Configurator

SceneObject {
    name: "SplashScene"

    LoadingSceneBehaviour {
        loaderCanvas: canvas
        splashVideoImage: picture
        splashVideoPlayer: player
    }

    UICanvas {
        id: canvas
        name: "LoaderCanvas"

        CanvasScaler {
        }

        Panel {
            anchors.fill: parent
            color: Theme.night
        }

        VideoImage {
            id: picture
            name: "SplashVideo"
            anchors.fill: parent
            fit: VideoImage.Cover

            VideoPlayer {
                id: player
                url: "qrc:/Videos/splash.mp4"
            }
        }
    }
}
