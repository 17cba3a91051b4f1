import QtQuick
import Orvex.Platform
import Orvex.Configure

// The sheet of filters over a dimmed screen. Its pages slide in over the menu and leave the view-items button free.
Element {
    id: root

    readonly property alias view: popup

    name: "Popup"
    anchors.fill: parent
    blocksInput: true

    AccessoryCataloguePopupView {
        id: popup
        filterMenu: menu.view
        filterList: list.view
        priceFilter: prices.view
        viewItemsButton: viewItems
        viewItemsText: viewItems.label
        popup: sheet
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Panel {
        id: sheet
        name: "Sheet"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        // On a phone on its side the sheet takes the header's room too, or the last filter would lie under the
        // view-items button.
        height: parent.height < 900 ? parent.height : Math.min(parent.height - Theme.headerHeight, Math.max(0.7 * parent.height, 1040))
        color: Theme.night
        radius: Theme.radius
        border {
            width: Theme.hairline
            color: Theme.nightLine
        }
        clip: true
        blocksInput: true

        readonly property real footer: viewItems.height + 2 * Theme.margin

        FilterMenu {
            id: menu
            anchors {
                fill: parent
                bottomMargin: sheet.footer
            }
        }

        FilterList {
            id: list
            anchors.fill: parent
            radius: Theme.radius
            bottomSpace: sheet.footer
        }

        PricePanel {
            id: prices
            anchors.fill: parent
            radius: Theme.radius
        }

        PillButton {
            id: viewItems
            name: "ViewItemsButton"
            x: Theme.margin
            y: parent.height - height - Theme.margin
            width: parent.width - 2 * x
        }
    }
}
