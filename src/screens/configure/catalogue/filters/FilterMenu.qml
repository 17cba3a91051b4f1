import QtQuick
import Orvex.Platform
import Orvex.Browse
import Orvex.Configure

// The first page of the filter sheet: the count, the chips of the active filters and the ways into the filters.
Element {
    id: root

    readonly property alias view: menu

    name: "FilterMenu"

    AccessoryCatalogueFilterMenuView {
        id: menu
        filterButtons: buttons
        filterOptions: chips
        closeButton: close
        clearButton: clear
        headerText: title
        resultsText: results
        clearAllText: clearLabel
    }

    Label {
        id: title
        name: "HeaderText"
        anchors {
            left: parent.left
            right: close.left
            leftMargin: Theme.margin
            rightMargin: Theme.spaceS
            verticalCenter: close.verticalCenter
        }
        size: Theme.textHeading
        weight: Font.ExtraBold
        color: Theme.snow
    }

    DarkIconButton {
        id: close
        name: "CloseButton"
        x: parent.width - width - Theme.margin
        y: Theme.spaceM
        icon: "close"
    }

    Label {
        id: results
        name: "ResultsText"
        x: Theme.margin
        y: close.y + close.height + Theme.spaceS
        size: Theme.textSmall
        color: Theme.nightMuted
    }

    Button {
        id: clear
        name: "ClearButton"
        x: parent.width - width - Theme.margin
        anchors.verticalCenter: results.verticalCenter
        width: clearLabel.implicitWidth + 2 * Theme.spaceS
        height: Theme.touchTarget
        opacity: pressed ? Theme.disabledOpacity : 1

        Label {
            id: clearLabel
            name: "ClearAllText"
            anchors.centerIn: parent
            size: Theme.textSmall
            weight: Font.Bold
            tracking: Theme.capitalsTracking
            color: Theme.accent
        }
    }

    Element {
        id: chipArea
        name: "FilterOptions"
        x: Theme.spaceXS
        y: results.y + results.height + Theme.spaceM
        width: parent.width - 2 * x

        AccessoryCatalogueFilterOptionsView {
            id: chips
            optionTemplate: Component {
                FilterChip {
                }
            }
            scrollRect: chipScroll
            content: chipContent
        }

        Scroller {
            id: chipScroll
            anchors.fill: parent
            markColor: Theme.nightMuted
            content: Element {
                id: chipContent
                name: "Content"
                width: chipScroll.width
            }
        }
    }

    // The buttons stand below the first row of chips; the menu moves them further down for each row more.
    Item {
        y: chipArea.y + (chipArea.height > 0 ? 56 + Theme.spaceM : 0)
        width: parent.width
        height: column.height

        Element {
            name: "FilterButtons"
            anchorMin: Qt.point(0, 1)
            anchorMax: Qt.point(1, 1)
            pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(0, column.height)

            AccessoryCatalogueFilterButtonsView {
                id: buttons
                bikeModelsText: models.label
                categoriesText: categories.label
                priceText: price.label
            }

            Column {
                id: column
                width: parent.width

                FilterButtonRow {
                    id: models
                    name: "BikeModelsButton"
                }
                FilterButtonRow {
                    id: categories
                    name: "CategoriesButton"
                }
                FilterButtonRow {
                    id: price
                    name: "PriceButton"
                }
            }
        }
    }
}
