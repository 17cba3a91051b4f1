import QtQuick
import Orvex.Platform
import Orvex.Browse

// A model's button, of the `thumbnailSize` of the ThumbnailShelf it is placed on. The name is beside the picture where
// there is room, or else on it.
Button {
    id: root

    readonly property bool wide: width > 2.5 * height

    anchorMin: Qt.point(0, 1)
    anchorMax: Qt.point(0, 1)
    sizeDelta: (parent as ThumbnailShelf).thumbnailSize

    ButtonFace {
        radius: Theme.radius
        fill: Theme.slate

        Picture {
            id: picture
            name: "Image"
            width: root.wide ? 1.6 * height : parent.width
            height: parent.height
            radius: parent.radius
            fillMode: Image.PreserveAspectCrop
        }

        Element {
            name: "Label"
            anchors.fill: parent

            Shade {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height / 2
                radius: Theme.radius
                visible: !root.wide
            }

            Label {
                name: "Text"
                x: Theme.spaceS + (root.wide ? picture.width : 0)
                y: root.wide ? (parent.height - height) / 2 : parent.height - height - Theme.spaceXS
                width: parent.width - x - Theme.spaceS
                size: root.wide ? Theme.textHeading : Theme.textSmall
                weight: Font.Bold
                color: Theme.snow
            }

            Panel {
                name: "New"
                x: Theme.spaceXS
                y: Theme.spaceXS
                width: Theme.iconSizeSmall
                height: width
                radius: width / 2
                color: Theme.accent

                Icon {
                    anchors {
                        fill: parent
                        margins: Theme.scrollMark
                    }
                    icon: "spark"
                    color: Theme.snow
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border {
                width: Theme.hairline
                color: root.pressed ? Theme.snow : Theme.nightLine
            }
        }
    }
}
