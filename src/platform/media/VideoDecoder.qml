import QtQuick
import QtMultimedia

// VideoPlayer's hold on Qt Multimedia: what the player asks once a frame, as plain properties.
MediaPlayer {
    id: root

    readonly property bool ready: mediaStatus === MediaPlayer.LoadedMedia || mediaStatus === MediaPlayer.BufferedMedia
    readonly property string failure: mediaStatus === MediaPlayer.InvalidMedia || error !== MediaPlayer.NoError ? errorString || "The video is damaged" : ""
    // Qt Multimedia describes MediaMetaData, the holder of these keys, as a value type, whose name qmllint does not look
    // up in a script; the engine finds it.
    readonly property size pictureSize: metaData.value(MediaMetaData.Resolution) ?? Qt.size(0, 0) // qmllint disable unqualified
    // Cleared by the player once it has seen it.
    property bool ended: false

    // A silent video does not look for a sound device, and the back end crashes when given an output that has none.
    readonly property Loader devices: Loader {
        active: root.hasAudio
        sourceComponent: MediaDevices {
        }
    }
    readonly property Loader sound: Loader {
        active: root.devices.item?.audioOutputs.length > 0
        sourceComponent: AudioOutput {
        }
    }

    audioOutput: sound.item as AudioOutput
    onMediaStatusChanged: {
        if (mediaStatus === MediaPlayer.EndOfMedia)
            ended = true;
    }
}
