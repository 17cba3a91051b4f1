import QtQuick
import Orvex.Platform
import Orvex.BaseLib

// A video of the video service on a dark ground, with its control bar.
Panel {
    property alias youtubeId: stream.youtubeId
    property alias videoUrl: stream.videoUrl

    color: Theme.night

    VideoPlayer {
        id: video
    }
    YoutubePlayer {
        id: stream
        videoTexture: picture
    }
    VideoImage {
        id: picture
        name: "VideoPicture"
        anchors.fill: parent
    }
    VideoControlBar {
        player: video
    }
}
