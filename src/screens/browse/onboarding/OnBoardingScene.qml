import QtQuick
import Orvex.Platform
import Orvex.Browse

DarkScreen {
    name: "OnBoarding"

    OnBoardingView {
        videoTexture: video
        layoutPortrait: Component {
            OnBoardingCaptions {
            }
        }
        layoutLandscape: Component {
            OnBoardingCaptions {
                landscape: true
            }
        }
    }

    // Taller than any video, so that it is the width that the picture is fitted to.
    VideoImage {
        id: video
        name: "Video"
        anchors.centerIn: parent
        width: parent.width
        height: 4 * width
        fit: VideoImage.Contain
        active: false
    }
}
