pragma ComponentBehavior: Bound
import QtQuick
import Orvex.Platform
import Orvex.Browse

DarkScreen {
    id: root
    name: "CategoriesPanel"

    CategoriesPanelView {
        id: view
        carousel: panels
        panelTemplate: Component {
            CategoryPanel {
                overhang: view.overhang
            }
        }
        bikeTemplate: Component {
            CategoryThumbnail {
            }
        }
        morePanel: more
        nextButton: next
        previousButton: previous
        title: heading
    }

    Element {
        id: panels
        name: "Carousel"
        anchors.fill: parent
    }

    Panel {
        name: "Overlay"
        anchors.fill: parent
        color: Theme.night
    }

    Shade {
        width: parent.width
        height: Theme.headerHeight
        rotation: 180
        tone: Theme.scrim
    }

    // It leaves room for the menu button.
    Label {
        id: heading
        name: "Title"
        x: Theme.margin + Theme.touchTarget + Theme.spaceM
        width: arrows.x - x - Theme.spaceS
        height: Theme.headerHeight
        size: Theme.textHeading
        weight: Font.ExtraBold
        color: Theme.snow
    }

    Row {
        id: arrows
        x: parent.width - width - Theme.margin
        y: (Theme.headerHeight - height) / 2
        spacing: Theme.spaceS

        DarkIconButton {
            id: previous
            name: "PreviousButton"
            icon: "chevron-left"
            active: false
        }
        DarkIconButton {
            id: next
            name: "NextButton"
            icon: "chevron-right"
            active: false
        }
    }

    Panel {
        id: more
        name: "MorePanel"
        anchors.fill: parent
        color: Theme.scrim
        blocksInput: true
        active: false

        Panel {
            name: "Panel"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spaceS, Math.max(Theme.dialogWidth, list.content.width))
            height: list.y + list.height + Theme.spaceM
            radius: 1.5 * Theme.radius
            color: Theme.night
            border {
                width: Theme.hairline
                color: Theme.nightLine
            }

            Label {
                name: "Text"
                x: Theme.spaceXL
                height: Theme.headerHeight
                size: Theme.textTitle
                weight: Font.ExtraBold
                color: Theme.snow
            }

            DarkIconButton {
                name: "CloseButton"
                x: parent.width - width - Theme.spaceM
                y: (Theme.headerHeight - height) / 2
                icon: "close"
            }

            Scroller {
                id: list
                y: Theme.headerHeight
                width: parent.width
                height: content.height
                horizontal: true

                content: Item {
                    width: container.childrenRect.x + container.childrenRect.width + Theme.spaceXL
                    height: container.childrenRect.height + Theme.spaceS

                    ThumbnailShelf {
                        id: container
                        name: "Container"
                        thumbnailSize: Qt.point(272, 146)
                        y: thumbnailSize.y / 2
                    }
                }
            }
        }
    }
}
