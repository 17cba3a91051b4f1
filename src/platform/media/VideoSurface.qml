import QtQuick
import QtMultimedia
import Orvex.Platform

// Draws the frames inside a VideoImage, which makes it when it is first given a player.
VideoOutput {
    anchors.fill: parent
    opacity: parent.color.a
    fillMode: parent.fit === VideoImage.Cover ? VideoOutput.PreserveAspectCrop
            : parent.fit === VideoImage.Contain ? VideoOutput.PreserveAspectFit : VideoOutput.Stretch
}
