import QtQuick
import Orvex.Platform
import Orvex.Configure

// The page of the filter sheet with the price bar: the chosen bounds above a bar with two thumbs.
Panel {
    id: root

    readonly property alias view: panel

    name: "PriceFilter"
    color: Theme.night

    AccessoryCataloguePriceFilterView {
        id: panel
        headerText: header.title
        backButton: header.back
        dragBar: bar
    }

    SheetHeader {
        id: header
    }

    Item {
        id: bounds
        x: Theme.spaceXL
        y: header.height + Theme.spaceL
        width: parent.width - 2 * x
        height: lowest.height

        Label {
            id: lowest
            name: "MinPriceLabel"
            size: Theme.textTitle
            weight: Font.ExtraBold
            color: Theme.snow
        }

        Rectangle {
            anchors.centerIn: parent
            width: Theme.spaceM
            height: Theme.hairline
            color: Theme.nightMuted
        }

        Label {
            id: highest
            name: "MaxPriceLabel"
            anchors.right: parent.right
            size: Theme.textTitle
            weight: Font.ExtraBold
            color: Theme.snow
        }
    }

    PointerArea {
        id: touchArea
        name: "TouchArea"
        x: bounds.x - Theme.touchTarget / 2
        y: bounds.y + bounds.height + Theme.spaceL
        width: bounds.width + Theme.touchTarget
        height: Theme.touchTarget

        PriceDragBar {
            id: bar
            minPriceLabel: lowest
            maxPriceLabel: highest
            minPriceDrag: lower
            maxPriceDrag: upper
            priceBar: span
            hitArea: hitArea
            touchArea: touchArea
        }
    }

    Element {
        id: hitArea
        name: "HitArea"
        x: bounds.x
        y: touchArea.y
        width: bounds.width
        height: Theme.touchTarget

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 3 * Theme.hairline
            radius: height / 2
            color: Theme.nightLine
        }

        Panel {
            id: span
            name: "PriceBar"
            anchorMin: Qt.point(0, 0.5)
            anchorMax: Qt.point(0, 0.5)
            pivot: Qt.point(0, 0.5)
            sizeDelta: Qt.point(0, 3 * Theme.hairline)
            color: Theme.accent
        }

        PriceThumb {
            id: lower
            name: "MinPriceDrag"
        }
        PriceThumb {
            id: upper
            name: "MaxPriceDrag"
        }
    }
}
