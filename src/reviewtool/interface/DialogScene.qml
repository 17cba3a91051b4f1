pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Orvex.Platform
import Orvex.ReviewTool

// Every question and error of the tool, over a scrim that holds the pointer.
Element {
    name: "Dialog"
    anchors.fill: parent
    blocksInput: true

    DialogViewComponent {
        title: title
        body: body
        dropdown: choices
        button1: first
        button2: second
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Rectangle {
        anchors.centerIn: parent
        width: Theme.dialogWidth
        height: column.height + 2 * Theme.spaceL
        radius: 1.5 * Theme.radius
        color: Theme.paper

        Column {
            id: column
            x: Theme.spaceL
            y: Theme.spaceL
            width: parent.width - 2 * x
            spacing: Theme.spaceM

            Rectangle {
                width: Theme.spaceXL
                height: Theme.scrollMark
                color: Theme.accent
            }

            Label {
                id: title
                name: "Title"
                width: parent.width
                size: Theme.textHeading
                weight: Font.ExtraBold
                wraps: true
            }

            Label {
                id: body
                name: "Body"
                width: parent.width
                size: Theme.textSmall
                wraps: true
                color: Theme.graphite
            }

            ComboBox {
                id: choices
                width: parent.width
                height: Theme.touchTarget * 0.8
                font {
                    family: Theme.fontFamily
                    pixelSize: Theme.textSmall
                }

                // The choices are names from the service: the stock entries would read markup in them.
                delegate: ItemDelegate {
                    id: choice

                    required property string modelData
                    required property int index

                    width: choices.width
                    highlighted: choices.highlightedIndex === index
                    contentItem: Text {
                        text: choice.modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        font: choices.font
                        color: Theme.ink
                    }
                }
            }

            Row {
                spacing: Theme.spaceS
                topPadding: Theme.spaceXS
                layoutDirection: Qt.RightToLeft
                width: parent.width

                PillButton {
                    id: first
                    name: "Button1"
                    width: second.active ? (column.width - Theme.spaceS) / 2 : column.width
                }

                PillButton {
                    id: second
                    name: "Button2"
                    width: (column.width - Theme.spaceS) / 2
                    fill: Theme.mist
                    textColor: Theme.ink
                }
            }
        }
    }
}
