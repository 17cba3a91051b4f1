import QtQuick
import Orvex.Platform
import Orvex.Browse
import Orvex.Configure

// The accessory catalogue: cards under a header with the filter button; the details slide in below the header, so
// that its back button closes them first.
DarkScreen {
    id: root

    name: "AccessoryCatalogue"

    AccessoryCatalogueView {
        gridView: cards.view
        headerText: header.title
        categoryText: filterLabel
        noItemsText: noItems
        filterButton: filter
        backButton: header.backButton
        popup: popup.view
        details: details.view
    }

    CardGrid {
        id: cards
        anchors {
            fill: parent
            topMargin: header.height
        }
        card: Component {
            CatalogueCard {
            }
        }
    }

    Label {
        id: noItems
        name: "NoItemsText"
        x: Theme.spaceL
        y: header.height + Theme.spaceXL
        width: parent.width - 2 * x
        horizontalAlignment: Text.AlignHCenter
        wraps: true
        color: Theme.nightMuted
        active: false
    }

    ScreenHeader {
        id: header
        backName: "BackButton"

        Button {
            id: filter
            name: "FilterButton"
            width: filterRow.width + 2 * Theme.spaceM
            height: Theme.touchTarget

            ButtonFace {
                fill: Theme.slate
                border {
                    width: Theme.hairline
                    color: Theme.nightLine
                }
            }

            Row {
                id: filterRow
                anchors.centerIn: parent
                spacing: Theme.spaceXS

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.iconSizeSmall
                    height: width
                    icon: "filter"
                    color: Theme.snow
                }

                Label {
                    id: filterLabel
                    name: "CategoryText"
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.textSmall
                    weight: Font.DemiBold
                    tracking: Theme.capitalsTracking
                    color: Theme.snow
                }
            }
        }
    }

    CatalogueDetails {
        id: details
        anchors {
            fill: parent
            topMargin: header.height
        }
    }

    FilterPopup {
        id: popup
    }
}
