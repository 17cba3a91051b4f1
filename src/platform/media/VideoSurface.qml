import QtQuick
import QtMultimedia
import Orvex.Platform

// Draws the frames inside a VideoImage, which makes it when it is first given a player.
VideoOutput {
    required property VideoImage image

    anchors.fill: parent
    opacity: image.color.a
    fillMode: image.fit === VideoImage.Cover ? VideoOutput.PreserveAspectCrop : image.fit === VideoImage.Contain ? VideoOutput.PreserveAspectFit : VideoOutput.Stretch
}
