import QtQuick
import Orvex.Platform
import Orvex.BaseLib
import Orvex.Configure

// Under the bike, and in landscape clear of the user menu.
GlassCard {
    id: root

    readonly property bool landscape: parent.width > parent.height
    readonly property real centred: (parent.width - width) / 2

    name: "ColorSelector"
    x: landscape ? Math.min(centred, parent.width - Theme.userMenuWidth - width) : centred
    y: parent.height - height - (landscape ? Theme.spaceM : Theme.spaceXL)
    width: bar.width + 2 * Theme.spaceXS
    height: Theme.roundButton
    radius: height / 2

    ColorSelectorView {
        selectText: caption
        colorBar: bar
        swatchTemplate: Component {
            ColorSwatch {
            }
        }
    }

    ChoiceLabel {
        id: caption
        name: "SelectText"
        anchors {
            horizontalCenter: parent.horizontalCenter
            bottom: parent.top
            bottomMargin: Theme.cardGap
        }

        BaseFadeTransitionBehavior {
        }

        // The bike's shadow or the camera picture may lie behind it.
        Rectangle {
            anchors {
                fill: parent
                margins: -Theme.spaceXS / 2
                leftMargin: -Theme.spaceS
                rightMargin: -Theme.spaceS
            }
            z: -1
            radius: height / 2
            color: Theme.glass
        }
    }

    Row {
        id: bar
        objectName: "ColorBar"
        anchors.centerIn: parent
    }
}
