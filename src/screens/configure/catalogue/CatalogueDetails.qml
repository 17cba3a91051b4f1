import QtQuick
import Orvex.Platform
import Orvex.Configure

// One accessory at full size over the cards, with the way to a dealer at the bottom.
Panel {
    id: root

    readonly property alias view: details

    name: "Details"
    color: Theme.night
    blocksInput: true

    AccessoryCatalogueDetailsView {
        id: details
        price: price
        partNumber: partNumber
        title: title
        description: description
        thumb: picture
        priceContainer: priceLine
        findDealerButton: dealer
        findDealerButtonLabel: dealer.label
        disclaimerButton: disclaimer
    }

    Scroller {
        id: scroller
        anchors {
            fill: parent
            bottomMargin: dealer.height + 2 * Theme.margin
        }
        markColor: Theme.nightMuted
        content: Element {
            name: "Content"
            width: scroller.width
            height: column.height + Theme.spaceL

            Column {
                id: column
                width: parent.width

                Element {
                    width: parent.width
                    height: Math.min(0.8 * width, 0.45 * root.height)

                    Spotlight {
                        anchors.fill: parent
                    }

                    Icon {
                        anchors.centerIn: parent
                        width: 3 * Theme.iconSize
                        height: width
                        icon: "bag"
                        color: Theme.nightLine
                        visible: !picture.hasPicture
                    }

                    Picture {
                        id: picture
                        name: "Thumb"
                        anchors {
                            fill: parent
                            margins: Theme.spaceM
                        }
                    }
                }

                Column {
                    x: Theme.margin
                    width: parent.width - 2 * x
                    topPadding: Theme.spaceM
                    spacing: Theme.spaceS

                    Label {
                        id: title
                        name: "Title"
                        width: parent.width
                        size: Theme.textHeading
                        weight: Font.ExtraBold
                        wraps: true
                        color: Theme.snow
                    }

                    Label {
                        id: partNumber
                        name: "PartNumber"
                        width: parent.width
                        size: Theme.textSmall
                        color: Theme.nightMuted
                    }

                    Element {
                        id: priceLine
                        name: "PriceContainer"
                        width: parent.width
                        height: price.height

                        Label {
                            id: price
                            name: "Price"
                            size: Theme.textTitle
                            weight: Font.ExtraBold
                            color: Theme.snow
                        }
                    }

                    DisclaimerTag {
                        id: disclaimer
                        name: "Disclaimer"
                        active: false
                    }

                    Label {
                        id: description
                        name: "Description"
                        width: parent.width
                        size: Theme.textBody
                        wraps: true
                        lineHeight: Theme.readingLineHeight
                        color: Theme.nightMuted
                    }
                }
            }
        }
    }

    PillButton {
        id: dealer
        name: "FindDealerButton"
        x: Theme.margin
        y: parent.height - height - Theme.margin
        width: parent.width - 2 * x
    }
}
