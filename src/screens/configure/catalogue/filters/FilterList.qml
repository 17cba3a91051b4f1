import QtQuick
import Orvex.Platform
import Orvex.Browse
import Orvex.Configure

// The page of the filter sheet that lists the models or the categories to choose from.
Panel {
    id: root

    readonly property alias view: list
    property real bottomSpace: 0

    name: "FilterList"
    color: Theme.night

    AccessoryCatalogueFilterListView {
        id: list
        gridView: rows.view
        headerText: header.title
        backButton: header.back
        filterCategoryTemplate: Component {
            FilterHeading {
            }
        }
        filterBikeItemTemplate: Component {
            FilterRow {
            }
        }
        filterCategoryItemTemplate: Component {
            FilterRow {
            }
        }
        selectedColor: Theme.accent
        normalModelsColor: Theme.snow
        normalCategoriesColor: Theme.snow
    }

    SheetHeader {
        id: header
    }

    CardGrid {
        id: rows
        anchors {
            top: header.bottom
            bottom: parent.bottom
            bottomMargin: root.bottomSpace
        }
        width: parent.width
        bottomPadding: Theme.spaceM
        card: Component {
            FilterRow {
            }
        }
    }
}
