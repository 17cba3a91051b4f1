import QtQuick
import Orvex.Platform
import Orvex.Configure

Button {
    id: root

    width: Theme.stripWidth
    height: Theme.touchTarget

    BikeSelectorViewItem {
        label: normal
        labelSelected: chosen
        price: cost
        bottomLine: rule
    }

    ButtonFace {
        radius: Theme.radius
        fill: root.selected ? Theme.ink : Theme.glass
        border {
            width: root.selected ? 0 : Theme.hairline
            color: Theme.line
        }

        Column {
            id: texts
            anchors {
                left: parent.left
                right: parent.right
                verticalCenter: parent.verticalCenter
            }
            anchors {
                leftMargin: Theme.spaceM
                rightMargin: Theme.spaceS
            }

            ChoiceLabel {
                id: normal
                name: "Label"
                width: texts.width
                weight: Font.Bold
            }
            ChoiceLabel {
                id: chosen
                name: "LabelSelected"
                width: texts.width
                weight: Font.Bold
                color: Theme.snow
            }
            Label {
                id: cost
                name: "Price"
                width: texts.width
                size: Theme.textCaption
                opacity: Theme.secondaryOpacity
            }
        }
    }

    Panel {
        id: rule
        name: "BottomLine"
        x: Theme.spaceM
        y: parent.height + Theme.cardGap
        width: Theme.spaceL
        height: 2 * Theme.hairline
        color: Theme.accent
    }
}
