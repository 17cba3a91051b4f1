import QtQuick
import Orvex.Browse
import Orvex.Configure

DarkScreen {
    name: "BikeVideos"

    BikeVideosView {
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
        bottomPadding: 0
        cells {
            columns: 1
            spacing: Qt.size(0, 0)
        }
        card: Component {
            BikeVideoTile {
            }
        }
    }

    DarkScreen {
        name: "ExpandView"
        anchors.topMargin: header.height
        active: false

        BikeVideosExpandView {
            id: expansion
            gridView: videos.view
            container: videos
        }

        CardGrid {
            id: videos
            width: parent.width
            card: Component {
                BikeVideoRow {
                }
            }
        }
    }
}
