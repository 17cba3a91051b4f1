pragma ComponentBehavior: Bound
import QtQuick
import Orvex.Platform
import Orvex.Browse
import Orvex.Configure

// The bike and its total stand left of the list in landscape, and above and below it upright.
Panel {
    id: root

    readonly property bool landscape: width > height
    readonly property real summaryWidth: landscape ? 0.42 * width : width - 2 * Theme.margin

    name: "ShopList"
    anchors.fill: parent
    color: Theme.mist
    blocksInput: true

    component Action: PillButton {
        width: (root.summaryWidth - Theme.cardGap) / 2
        fill: Theme.paper
        textColor: Theme.ink
        border {
            width: Theme.hairline
            color: Theme.line
        }
    }

    ShopList {
        backgroundImage: backdrop
        myBike: eyebrow
        totalAmount: total
        modelPrice: basePrice
        modelName: title
        nrOfItems: count
        itemOrItems: countLabel
        line: rule
        saveText: save.label
        reserveText: reserve.label
        contactText: dealer.label
        bookText: ride.label
        shareText: share.label
        listScroll: scroller
        listItemTemplate: Component {
            ShopListRow {
            }
        }
    }

    Picture {
        id: backdrop
        name: "Background"
        anchors.fill: parent
        source: "qrc:/qt/qml/Orvex/Showroom/image/backdrops/city.svg"
        fillMode: Image.Stretch
    }

    IconButton {
        id: close
        name: "CloseButton"
        x: Theme.margin
        y: (Theme.headerHeight - height) / 2
        icon: "close"
        border {
            width: Theme.hairline
            color: Theme.line
        }
    }

    Column {
        id: heading
        x: Theme.margin
        y: Theme.headerHeight + Theme.spaceXS
        width: root.summaryWidth - Theme.spaceS

        Eyebrow {
            id: eyebrow
            name: "MyBike"
        }

        Label {
            id: title
            name: "ModelName"
            width: parent.width
            size: Theme.textDisplay
            weight: Font.ExtraBold
            tracking: Theme.displayTracking
        }

        Label {
            id: basePrice
            name: "ModelPrice"
            color: Theme.muted
        }
    }

    GlassCard {
        id: card
        x: root.landscape ? summary.x + summary.width + Theme.margin : Theme.margin
        y: root.landscape ? Theme.spaceM : heading.y + heading.height + Theme.spaceM
        width: root.width - x - Theme.margin
        height: (root.landscape ? root.height : summary.y) - y - Theme.spaceM
        color: Theme.paper

        Scroller {
            id: scroller
            name: "List"
            anchors {
                fill: parent
                topMargin: Theme.spaceXS
                bottomMargin: Theme.spaceXS
            }
            content: Item {
                width: scroller.width
            }
        }
    }

    Column {
        id: summary
        x: Theme.margin
        y: root.height - height - Theme.spaceM
        width: root.summaryWidth
        spacing: Theme.spaceS

        Panel {
            id: rule
            name: "Line"
            width: parent.width
            height: Theme.hairline
            pivot: Qt.point(0, 0.5)
            color: Theme.ink
        }

        Item {
            width: parent.width
            height: total.height

            Row {
                id: items
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spaceXS

                Eyebrow {
                    id: count
                    name: "NrOfItems"
                    color: Theme.ink
                }
                Eyebrow {
                    id: countLabel
                    name: "ItemOrItems"
                    color: Theme.muted
                }
            }

            Label {
                id: total
                name: "TotalAmount"
                anchors {
                    left: items.right
                    right: parent.right
                    leftMargin: Theme.spaceS
                }
                horizontalAlignment: Text.AlignRight
                size: Theme.textTitle
                weight: Font.ExtraBold
            }
        }

        Grid {
            columns: 2
            spacing: Theme.cardGap

            Action {
                id: save
                name: "SaveButton"
            }
            Action {
                id: share
                name: "ShareButton"
            }
            Action {
                id: dealer
                name: "DealerButton"
            }
            PillButton {
                id: reserve
                name: "ReserveButton"
                width: save.width
            }
            PillButton {
                id: ride
                name: "TestRideButton"
                width: save.width
            }
        }
    }
}
