import QtQuick
import Orvex.Platform
import Orvex.Browse

// A bike's card, across the screen or, when `narrow`, one of several in a row.
Element {
    id: root

    property bool narrow: false
    readonly property real padding: narrow ? Theme.spaceS : Theme.spaceM

    GridViewItem {
        preferredSize: root.narrow ? Qt.size(360, 480) : Qt.size(720, 656)
        preferredColSize {
            x: root.narrow ? 2 : 1
            y: root.narrow ? 3 : 2
        }
        maxColSize {
            x: root.narrow ? 3 : 1
            y: root.narrow ? 4 : 2
        }
    }

    Button {
        id: main
        name: "MainButton"
        anchors {
            fill: parent
            leftMargin: root.x > 0 ? Theme.spaceXS : Theme.margin
            rightMargin: root.x + 1.5 * root.width < root.parent.width ? Theme.spaceXS : Theme.margin
            bottomMargin: Theme.spaceM
        }

        CardFace {
            Picture {
                id: picture
                name: "Bike"
                width: parent.width
                height: titles.y - root.padding
                fillMode: Image.PreserveAspectCrop
            }

            Panel {
                name: "New"
                x: root.padding
                y: root.padding
                width: badge.width + 2 * Theme.spaceS
                height: Theme.iconSize
                radius: Theme.radiusSmall
                color: Theme.accent

                Eyebrow {
                    id: badge
                    anchors.centerIn: parent
                    color: Theme.snow
                }
            }

            Icon {
                id: arrow
                anchors {
                    right: parent.right
                    rightMargin: root.padding + Theme.spaceS
                    top: titles.top
                    topMargin: Theme.spaceXS
                }
                icon: "forward"
                color: Theme.accent
                visible: !root.narrow
            }

            Column {
                id: titles
                x: root.padding
                y: actions.y - height - root.padding / 2
                width: parent.width - 2 * x
                spacing: Theme.spaceXS / 2

                Label {
                    name: "Title"
                    width: arrow.visible ? arrow.x - titles.x : parent.width
                    size: root.narrow ? Theme.textHeading : Theme.textTitle
                    weight: Font.ExtraBold
                    color: Theme.snow
                }

                Label {
                    name: "SubTitle"
                    width: parent.width
                    size: root.narrow ? Theme.textCaption : Theme.textSmall
                    height: root.narrow ? 2.75 * size : implicitHeight
                    wraps: root.narrow
                    maximumLines: 2
                    color: Theme.nightMuted
                }
            }
        }

        Item {
            id: actions
            x: root.padding
            y: parent.height - height - root.padding + Theme.spaceXS
            width: parent.width - 2 * x
            height: Theme.touchTarget

            BikeCardButton {
                name: "DownloadButton"
                icon: "download"
                fill: Theme.accent
            }

            BikeCardButton {
                name: "DeleteButton"
                icon: "bin"
                fill: Theme.nightLine
            }

            IconButton {
                name: "MoreButton"
                x: parent.width - width + Theme.spaceXS
                icon: "more"
                iconColor: Theme.snow
                fill: Theme.slate
            }
        }
    }
}
