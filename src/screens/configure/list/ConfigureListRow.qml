import QtQuick
import Orvex.Platform
import Orvex.Configure

Button {
    id: root

    readonly property real textX: plus.x + plus.width + Theme.cardGap

    width: parent ? parent.width : 0

    ConfigureListViewItem {
        id: item
        label: title
        description: remark
        price: cost
        partNumberLabel: number.title
        partNumberValue: number.value
        partNumber: number
        addButton: add
        plusIcon: plus
        detailsContainer: details
        titleDisclaimer: titleTag
        detailsDisclaimer: detailsTag
    }

    Rectangle {
        anchors {
            fill: parent
            leftMargin: Theme.hairline
            rightMargin: Theme.hairline
        }
        color: Theme.mist
        visible: root.pressed
    }

    Icon {
        id: plus
        x: Theme.spaceS
        y: (item.collapsedSize - height) / 2
        width: Theme.textBody
        height: width
        icon: "plus"
    }

    Column {
        id: heading
        x: root.textX
        y: (item.collapsedSize - height) / 2
        width: add.x - x

        Label {
            id: title
            name: "Label"
            width: parent.width
            size: Theme.textFine
            weight: Font.Bold
            lineHeight: 0.95
            wraps: true
            maximumLines: 2
        }

        Label {
            id: cost
            name: "Price"
            size: Theme.textCaption
            color: Theme.muted

            DisclaimerTag {
                id: titleTag
                name: "TitleDisclaimer"
                x: cost.width + Theme.spaceXS
                anchors.verticalCenter: parent.verticalCenter
                maximumWidth: heading.width - x
            }
        }
    }

    // The whole height of the row takes the tap.
    Button {
        id: add
        name: "AddButton"
        anchors.right: parent.right
        width: Math.max(Theme.roundButton, action.implicitWidth + 2 * Theme.spaceS) + Theme.spaceM
        height: item.collapsedSize

        ButtonFace {
            anchors {
                leftMargin: Theme.spaceXS
                rightMargin: Theme.spaceS
                topMargin: Theme.spaceS
                bottomMargin: Theme.spaceS
            }
            fill: add.selected ? Theme.paper : Theme.mist
            border {
                width: Theme.hairline
                color: add.selected ? Theme.accent : Theme.line
            }

            Label {
                id: action
                name: "Text"
                anchors.centerIn: parent
                size: Theme.textTiny
                weight: Font.Bold
                color: add.selected ? Theme.accent : Theme.ink
            }
        }
    }

    Button {
        id: details
        name: "Details"
        y: item.collapsedSize
        width: parent.width

        Label {
            id: remark
            name: "Description"
            x: root.textX
            width: parent.width - x - Theme.spaceM
            size: Theme.textCaption
            lineHeight: Theme.readingLineHeight
            wraps: true
        }

        Rectangle {
            anchors {
                left: remark.left
                right: parent.right
                top: remark.bottom
                bottom: parent.bottom
            }
            anchors {
                rightMargin: Theme.spaceS
                topMargin: Theme.spaceM
                bottomMargin: Theme.spaceM
            }
            radius: Theme.radiusSmall
            color: details.pressed ? Theme.line : Theme.mist

            Column {
                x: Theme.spaceS
                anchors.verticalCenter: parent.verticalCenter

                PartNumberLine {
                    id: number
                }
                DisclaimerTag {
                    id: detailsTag
                    name: "DetailsDisclaimer"
                }
            }

            Icon {
                anchors {
                    right: parent.right
                    rightMargin: Theme.spaceXS
                    verticalCenter: parent.verticalCenter
                }
                width: Theme.iconSizeSmall
                height: width
                icon: "chevron-right"
            }
        }
    }

    Panel {
        name: "Line"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        anchors {
            leftMargin: root.textX
            rightMargin: Theme.spaceS
        }
        height: Theme.hairline
        color: Theme.line
    }
}
