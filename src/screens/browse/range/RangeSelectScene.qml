import QtQuick
import Orvex.Platform
import Orvex.Browse

DarkScreen {
    name: "RangeSelect"

    RangeSelectView {
        gridView: tiles.view
        expandView: expansion
        header: header
        headerText: header.title
    }

    ScreenHeader {
        id: header
        backName: "BackToRangeButton"
    }

    CardGrid {
        id: tiles
        anchors {
            fill: parent
            topMargin: header.height
        }
        bottomPadding: Theme.spaceM
        cells {
            columns: 2
            spacing: Qt.size(12, 12)
        }
        card: Component {
            RangeTile {
            }
        }
    }

    DarkScreen {
        name: "ExpandView"
        anchors.topMargin: header.height
        active: false

        RangeSelectExpandView {
            id: expansion
            gridView: subTiles.view
            container: subTiles
        }

        CardGrid {
            id: subTiles
            width: parent.width
            card: Component {
                RangeSubTile {
                }
            }
        }
    }
}
