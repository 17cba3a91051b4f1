pragma ComponentBehavior: Bound
import QtQuick
import Orvex.Platform
import Orvex.Browse

// Three bars that fold into a cross.
Button {
    readonly property alias view: morph

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    CloseButtonView {
        id: morph
    }

    ButtonFace {
        id: face
        fill: Theme.slate
        border {
            width: Theme.hairline
            color: Theme.nightLine
        }

        Repeater {
            model: [-1, 0, 1]

            Rectangle {
                required property int modelData

                x: (face.width - width) / 2
                y: (face.height - height) / 2 + modelData * (1 - morph.crossing) * Theme.iconSizeSmall / 3
                width: Theme.iconSizeSmall
                height: 1.5 * Theme.hairline
                radius: height / 2
                rotation: -45 * modelData * morph.crossing
                opacity: modelData === 0 ? 1 - morph.crossing : 1
                color: Theme.snow
                antialiasing: true
            }
        }
    }
}
