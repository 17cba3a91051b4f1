import QtQuick
import Orvex.Platform
import Orvex.Browse
import Orvex.Configure

Element {
    id: root
    name: "ConfigureDetails"
    anchors.fill: parent

    ConfigureDetailsView {
        addButton: action
        descriptionText: description
        titleText: title
        priceText: price
        line: rule
    }

    DetailsTween {
        list: [card]
        delayIn: 0.1
        delayOut: 0
        animDurIn: 0.3
        animDurOut: 0.15
        easeIn: "expoOut"
    }

    GlassCard {
        id: card
        width: parent.width
        height: Math.min(root.height, story.height + action.height + 3 * Theme.margin)

        Scroller {
            id: reading
            anchors {
                fill: parent
                margins: Theme.margin
                bottomMargin: action.height + 2 * Theme.margin
            }
            content: Column {
                id: story
                width: reading.width
                spacing: Theme.spaceS

                Label {
                    id: title
                    name: "Title"
                    width: parent.width
                    size: Theme.textBody
                    weight: Font.ExtraBold
                    wraps: true
                }

                Label {
                    id: price
                    name: "Price"
                    visible: text !== ""
                    size: Theme.textBody
                    weight: Font.Medium
                }

                Panel {
                    id: rule
                    name: "Line"
                    width: Theme.spaceXL
                    height: 2 * Theme.hairline
                    pivot: Qt.point(0, 0.5)
                    color: Theme.accent
                }

                Label {
                    id: description
                    name: "Description"
                    width: parent.width
                    size: Theme.textSmall
                    lineHeight: Theme.readingLineHeight
                    color: Theme.muted
                    wraps: true
                }
            }
        }

        Button {
            id: action
            name: "AddButton"
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
                margins: Theme.margin
            }
            height: Theme.touchTarget

            ButtonFace {
                fill: action.selected ? Theme.mist : Theme.accent

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.spaceXS

                    Icon {
                        icon: "minus"
                        width: Theme.iconSizeSmall
                        height: width
                    }
                    Icon {
                        icon: "plus"
                        width: Theme.iconSizeSmall
                        height: width
                        color: Theme.snow
                    }

                    Label {
                        name: "Text"
                        anchors.verticalCenter: parent.verticalCenter
                        size: Theme.textSmall
                        weight: Font.DemiBold
                        tracking: Theme.capitalsTracking
                        color: action.selected ? Theme.ink : Theme.snow
                    }
                }
            }
        }
    }
}
