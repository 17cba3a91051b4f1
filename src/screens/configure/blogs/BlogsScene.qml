import QtQuick
import Orvex.Platform
import Orvex.Browse
import Orvex.Configure

DarkScreen {
    id: root
    name: "Blogs"

    BlogsView {
        gridView: cards.view
        headerText: header.title
        noItemsText: empty
        backButton: header.backButton
        details: details
    }

    ScreenHeader {
        id: header
        backName: "CloseButton"
        backIcon: "close"
    }

    CardGrid {
        id: cards
        anchors {
            fill: parent
            topMargin: header.height
        }
        cells.spacing: Qt.size(Theme.cardGap, Theme.cardGap)
        card: Component {
            BlogCard {
            }
        }
    }

    Label {
        id: empty
        name: "NoItemsText"
        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
            margins: Theme.spaceL
        }
        horizontalAlignment: Text.AlignHCenter
        wraps: true
        color: Theme.nightMuted
        active: false
    }

    DarkScreen {
        name: "BlogDetails"
        anchors.topMargin: header.height
        active: false

        BlogDetailsView {
            id: details
            title: title
            date: date
            body: body
            thumb: thumb
            content: article
        }

        Scroller {
            id: scroller
            name: "ScrollView"
            anchors.fill: parent
            markColor: Theme.nightMuted

            content: Element {
                id: article
                name: "Content"
                width: scroller.width

                Label {
                    id: title
                    name: "Title"
                    x: Theme.margin
                    y: Theme.spaceM
                    width: parent.width - 2 * Theme.margin
                    size: Theme.textTitle
                    weight: Font.ExtraBold
                    wraps: true
                    color: Theme.snow
                }

                Label {
                    id: date
                    name: "Date"
                    x: Theme.margin
                    y: title.y + title.height + Theme.spaceS
                    size: Theme.textCaption
                    color: Theme.nightMuted
                }

                Picture {
                    id: thumb
                    name: "Thumb"
                    x: Theme.margin
                    y: date.y + date.height + Theme.spaceS
                    width: parent.width - 2 * Theme.margin
                    height: 150 - 2 * Theme.spaceS
                    fillMode: Image.PreserveAspectCrop
                    color: Theme.snow
                }

                Label {
                    id: body
                    name: "Body"
                    x: Theme.margin
                    y: thumb.y + thumb.height + Theme.spaceS
                    width: parent.width - 2 * Theme.margin
                    wraps: true
                    color: Theme.snow
                }
            }
        }
    }
}
