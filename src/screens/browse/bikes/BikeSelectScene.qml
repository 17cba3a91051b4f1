import QtQuick
import Orvex.Platform
import Orvex.Browse

DarkScreen {
    name: "BikeSelect"

    BikeSelectView {
        gridView: cards.view
        singleBikeItem: Component {
            BikeCard {
            }
        }
        multiBikeItem: Component {
            BikeCard {
                narrow: true
            }
        }
        downloadIndicatorTemplate: Component {
            DownloadRing {
            }
        }
        headerText: header.title
        singleGridButton: single
        multiGridButton: multi
        popup: options
    }

    ScreenHeader {
        id: header
        backName: "BackToCategoryButton"

        DarkIconButton {
            id: single
            name: "SingleGridButton"
            icon: "rows"
        }

        DarkIconButton {
            id: multi
            name: "MultiGridButton"
            icon: "tiles"
        }
    }

    CardGrid {
        id: cards
        anchors {
            fill: parent
            topMargin: header.height
        }
        bottomPadding: 0
    }

    Element {
        name: "Popup"
        anchors.fill: parent

        BikeSelectPopupView {
            id: options
            popup: sheet
            watchVideoButton: video
            watchVideoText: video.label
            downloadBikeButton: download
            downloadBikeText: download.label
            downloadSizeText: download.detail
            removeBikeButton: remove
            removeBikeText: remove.label
        }

        Button {
            name: "PopupLayer"
            anchors.fill: parent
        }

        Panel {
            id: sheet
            width: Theme.popupWidth
            height: rows.height + 2 * Theme.spaceXS
            radius: Theme.radius
            blocksInput: true

            Column {
                id: rows
                x: Theme.spaceXS
                y: Theme.spaceXS
                width: parent.width - 2 * x

                BikeOptionRow {
                    id: download
                    name: "DownloadButton"
                    icon: "download"
                }
                BikeOptionRow {
                    id: video
                    name: "VideoButton"
                    icon: "play"
                }
                BikeOptionRow {
                    id: remove
                    name: "RemoveButton"
                    icon: "bin"
                }
            }
        }
    }
}
