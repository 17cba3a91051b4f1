import QtQuick
import Orvex.Platform
import Orvex.Browse

// What lies over an onboarding video. Upright, the skip button is at the top; on its side, next to the caption.
Element {
    id: root

    property bool landscape: false

    name: "Layout"
    anchors.fill: parent

    OnBoardingLayout {
        title: heading
        description: details
        skipButton: skip
        skipText: skip.label
        progress: dots
    }

    Shade {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height / 3
    }

    Column {
        x: Theme.spaceL
        y: marks.y - (root.landscape ? 1.9 : 2.6) * Theme.touchTarget
        width: (root.landscape ? skip.x : parent.width) - 2 * x
        spacing: Theme.spaceS

        Label {
            id: heading
            name: "Title"
            width: parent.width
            size: root.landscape ? Theme.textTitle : Theme.textDisplay
            weight: Font.ExtraBold
            tracking: Theme.displayTracking
            color: Theme.snow
        }

        Label {
            id: details
            name: "Description"
            width: parent.width
            wraps: true
            maximumLines: root.landscape ? 2 : 3
            color: Theme.nightMuted
        }
    }

    Element {
        id: marks
        name: "Progress"
        x: Theme.spaceL
        y: parent.height - (root.landscape ? Theme.spaceL : Theme.spaceXL)

        OnBoardingProgress {
            id: dots
            itemTemplate: Component {
                Panel {
                    name: "Dot"
                    pivot: Qt.point(0, 0.5)
                    sizeDelta: Qt.point(Theme.iconSizeSmall, Theme.scrollMark)
                    radius: height / 2
                }
            }
        }
    }

    PillButton {
        id: skip
        name: "SkipButton"
        x: parent.width - width - Theme.margin
        y: root.landscape ? parent.height - height - Theme.spaceL : (Theme.headerHeight - height) / 2
        fill: Theme.slate
        border {
            width: Theme.hairline
            color: Theme.nightLine
        }
    }
}
