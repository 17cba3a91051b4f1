import QtQuick
import Orvex.Platform
import Orvex.Browse

// A card of the models carousel. Its name and buttons lie along the foot of the picture or, when `stacked`, below it.
Element {
    id: root

    property bool stacked
    readonly property real presence: Math.max(0, 1 - 2 * Math.abs(card.direction))

    // Where the screen's margin is in "UI" while the card has the focus.
    readonly property real marginX: Theme.margin - (card.last ? (parent.width - ui.width) / (card.first ? 2 : 1) : 0)

    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(0, 0)
    pivot: Qt.point(0, 0)

    CarouselItem {
        id: card
    }

    ModelsPanelItem {
        titles: [title, leftTitle.label, rightTitle.label]
        descriptionText: description
        bgImage: picture
        configureButton: progress
        websiteButton: website
        videoButton: video
        removeButton: remove
    }

    SlantedPicture {
        id: picture
        name: "Background"
        anchors.fill: parent
        first: card.first
        last: card.last
        zoom: root.stacked ? 1.35 : 1.2
        lift: root.stacked ? -0.08 : -0.04
    }

    Item {
        width: parent.width + Theme.spaceXL
        height: parent.height
        clip: true

        Item {
            width: root.width
            height: root.height

            SlantedEdge {
                name: "Shadow"
                anchorMin: Qt.point(1, 0.5)
                anchorMax: Qt.point(1, 0.5)
            }
        }
    }

    Element {
        id: ui
        name: "UI"
        anchoredPosition: Qt.point(0, Theme.touchTarget + Theme.spaceS)

        ModelCardSideTitle {
            id: leftTitle
            name: "TitleLeft"
            opacity: Math.max(0, 2 * Math.min(1, card.direction) - 1)
        }

        ModelCardSideTitle {
            id: rightTitle
            name: "TitleRight"
            opacity: Math.max(0, -2 * card.direction - 1)
        }

        Element {
            name: "TitleBottom"
            anchorMin: Qt.point(0, 0.5)
            anchorMax: Qt.point(0, 0.5)
            opacity: root.presence

            Column {
                x: root.stacked ? root.marginX - parent.x : 0
                y: root.stacked ? 2 * Theme.spaceXL + Theme.spaceS : Theme.spaceXL - height
                width: root.stacked ? root.parent.width - 2 * Theme.margin : buttons.x - row.width - parent.x - Theme.spaceS

                Label {
                    id: title
                    name: "ModelName"
                    width: parent.width
                    size: Theme.textDisplay
                    weight: Font.ExtraBold
                    tracking: Theme.displayTracking
                    color: Theme.snow
                }

                Label {
                    id: description
                    name: "ModelDescription"
                    width: parent.width
                    wraps: true
                    maximumLines: root.stacked ? 2 : 3
                    size: root.stacked ? Theme.textSmall : Theme.textCaption
                    color: Theme.snow
                    opacity: 0.7
                }
            }
        }

        Element {
            id: buttons
            name: "Buttons"
            anchorMin: Qt.point(0, 0.5)
            anchorMax: Qt.point(0, 0.5)
            opacity: root.presence

            Row {
                id: row
                x: root.stacked ? root.marginX - parent.x + root.parent.width - 2 * Theme.margin - width + Theme.spaceS : -width
                y: root.stacked ? 5 * Theme.spaceXL : -height / 2

                ModelCardButton {
                    id: remove
                    name: "Remove"
                    icon: "bin"
                }
                ModelCardButton {
                    id: website
                    name: "Website"
                    icon: "globe"
                    label.name: "WebsiteText"
                }
                ModelCardButton {
                    id: video
                    name: "Video"
                    icon: "play"
                    label.name: "VideoText"
                }

                ModelCardButton {
                    id: configure
                    name: "Configure"
                    icon: "forward"
                    fill: image.active ? Theme.accent : Theme.slate
                    image.name: "ConfigureIcon"
                    label.name: "ConfigureText"

                    ProgressRing {
                        id: ring
                        width: Theme.touchTarget
                        lineWidth: Theme.scrollMark

                        ModelConfigureButton {
                            id: progress
                            downloadIndicator: ring
                            downloadText: amount
                            configureText: configure.label
                            loadingIcon: download
                            configureIcon: configure.image
                        }
                    }

                    Icon {
                        id: download
                        name: "DownloadIcon"
                        anchors.centerIn: parent
                        icon: "download"
                        color: Theme.snow
                    }

                    Label {
                        id: amount
                        name: "DownloadText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: configure.label.y
                        size: configure.label.size
                        weight: Font.DemiBold
                        color: Theme.snow
                    }
                }
            }
        }
    }
}
