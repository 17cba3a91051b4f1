import QtQuick
import Orvex.Platform
import Orvex.Browse

// One category in its third of the screen. The view starts it `overhang` left of that third.
Element {
    id: root

    property real overhang
    readonly property real aspect: parent.width / parent.height
    readonly property bool narrow: aspect < 1.4

    // How far the edges lean from top to bottom: gently where the thirds are slim.
    readonly property real lean: narrow ? Theme.spaceL : height * Theme.slant

    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(0, 1)
    pivot: Qt.point(0, 0.5)

    CategoryItem {
        id: item
    }

    Item {
        id: third
        x: root.overhang
        width: root.parent.width / 3
        height: root.height

        SlantedPicture {
            name: "Image"
            anchors {
                fill: parent
                leftMargin: -root.lean / 2
                rightMargin: -root.lean / 2
            }
            first: true
            last: !item.masked
            run: root.lean / height
            zoom: 1.45 * third.width / height * (root.narrow ? 1 : 0.74)
            lift: 0.5 - (heading.y - (root.narrow ? 0.4 : 0.29) * third.width) / height
            greyScale: 0
            darkness: 1
        }

        SlantedEdge {
            anchors {
                horizontalCenter: parent.right
                verticalCenter: parent.verticalCenter
            }
            width: Theme.spaceXL
            height: 1.2 * parent.height
            rotation: -Math.atan(root.lean / root.height) * 180 / Math.PI
            visible: item.masked
        }

        // The view moves the name's left edge out by the overhang.
        Item {
            id: heading
            x: root.overhang + (root.narrow ? Theme.spaceM : Theme.spaceXL)
            y: root.height * (root.narrow ? 0.4 : 0.47)
            width: third.width - x - (root.narrow ? Theme.spaceS : Theme.spaceL)
            height: Theme.spaceXL

            Label {
                name: "Name"
                anchorMin: Qt.point(0, 0)
                anchorMax: Qt.point(1, 1)
                size: root.narrow ? Theme.textBody : Theme.textHeading
                weight: Font.ExtraBold
                color: Theme.snow

                Button {
                    name: "NameButton"
                    anchors.fill: parent
                }
            }
        }

        // The view lays the thumbnails out in units of its own; this frame brings the first one under the name.
        Item {
            readonly property real bikesScale: root.narrow ? root.aspect : 1
            readonly property real unit: root.narrow ? Math.min(third.width / 310, root.height / 1200) : root.height / 1340

            x: heading.x - root.overhang - (350 - (root.narrow ? 100 : 0) - bikes.thumbnailSize.x / 2) * unit
            y: heading.y + heading.height - 250 * scale + (bikes.thumbnailSize.y / 2 - 40) * unit
            scale: unit / bikesScale
            transformOrigin: Item.TopLeft

            ThumbnailShelf {
                id: bikes
                name: "Bikes"
                thumbnailSize: Qt.point(root.narrow ? 200 : 540, 128)
                anchorMin: Qt.point(0, 0)
                anchorMax: Qt.point(1, 1)
                pivot: Qt.point(0, 1)
            }
        }

        DarkIconButton {
            name: "MoreButton"
            x: root.narrow ? (third.width - width) / 2 + root.lean : third.width - width - Theme.spaceL
            y: root.narrow ? root.height - height - 2.5 * Theme.spaceXL : heading.y - Theme.spaceXS
            width: root.narrow ? Theme.touchTarget : Theme.spaceXL
            height: width
            icon: "more"
        }
    }
}
