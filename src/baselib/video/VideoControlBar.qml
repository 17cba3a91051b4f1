import QtQuick
import Orvex.Platform
import Orvex.BaseLib

// The controls of a video, to lay over its picture.
Element {
    property alias player: controls.videoPlayer
    property alias seekingEnabled: controls.seekingEnabled

    name: "VideoControls"
    anchors.fill: parent
    clip: true

    component BarButton: IconButton {
        fill: "transparent"
        iconColor: Theme.snow
    }

    component TimeLabel: Label {
        height: Theme.touchTarget
        text: "00:00"
        size: Theme.textSmall
        weight: Font.Medium
    }

    Button {
        id: picture
        name: "HitAreaButton"
        anchors.fill: parent
    }

    IconButton {
        id: bigPlay
        name: "BigPlayButton"
        active: false
        anchors.centerIn: parent
        width: 1.5 * Theme.touchTarget
        height: width
        fill: Theme.accent
        icon: "play"
        iconColor: Theme.snow
        image {
            width: Theme.spaceXL
            height: Theme.spaceXL
        }

        CircleHitArea {
        }
    }

    Element {
        id: bar
        name: "ControlBar"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 0)
        pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, seekArea.height + Theme.touchTarget)

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: "transparent"
                }
                GradientStop {
                    position: 0.6
                    color: Theme.scrim
                }
            }
        }

        PointerArea {
            id: seekArea
            name: "SeekArea"
            width: parent.width
            height: Theme.spaceL + Theme.spaceXS

            VideoPlayerControls {
                id: controls
                controlBar: bar
                playbackProgress: track
                playbackProgressBar: played
                playbackProgressBarCircle: knob
                progressLabel: elapsed
                totalTimeLabel: total
                playButton: play
                pauseButton: pause
                nextStepButton: next
                prevStepButton: previous
                fullscreenButton: enlarge
                fullscreenExitButton: reduce
                bigPlayButton: bigPlay
                hitAreaButton: picture
            }

            Panel {
                id: track
                name: "Progress"
                anchors {
                    left: parent.left
                    right: parent.right
                    bottom: parent.bottom
                    margins: Theme.spaceL
                    bottomMargin: Theme.spaceS
                }
                height: Theme.scrollMark
                color: Qt.alpha(Theme.snow, Theme.disabledOpacity)

                Panel {
                    id: played
                    anchors.fill: parent
                    pivot: Qt.point(0, 0.5)
                    color: Theme.accent
                }

                Panel {
                    id: knob
                    name: "Knob"
                    anchorMin: Qt.point(0, 0.5)
                    anchorMax: Qt.point(0, 0.5)
                    sizeDelta: Qt.point(Theme.spaceM, Theme.spaceM)
                    radius: width / 2
                    color: Theme.snow
                }
            }
        }

        Row {
            anchors {
                left: parent.left
                bottom: parent.bottom
                leftMargin: Theme.spaceXS
            }

            BarButton {
                id: previous
                name: "PrevStepButton"
                icon: "step-back"
            }
            BarButton {
                id: play
                name: "PlayButton"
                icon: "play"
            }
            BarButton {
                id: pause
                name: "PauseButton"
                icon: "pause"
                active: false
            }
            BarButton {
                id: next
                name: "NextStepButton"
                icon: "step-forward"
            }
        }

        Row {
            anchors {
                right: parent.right
                bottom: parent.bottom
                rightMargin: Theme.spaceXS
            }
            spacing: Theme.spaceXS

            TimeLabel {
                id: elapsed
                name: "Elapsed"
                color: Theme.snow
            }
            TimeLabel {
                text: "/"
                color: Theme.nightMuted
            }
            TimeLabel {
                id: total
                name: "Total"
                color: Theme.nightMuted
            }
            BarButton {
                id: enlarge
                name: "FullscreenButton"
                icon: "enlarge"
            }
            BarButton {
                id: reduce
                name: "FullscreenExitButton"
                icon: "reduce"
                active: false
            }
        }
    }
}
