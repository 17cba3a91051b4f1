import QtQuick
import Orvex.Platform
import Orvex.Browse

DarkScreen {
    id: root
    name: "CountryPanel"
    opacity: 0

    CountryPanel {
        selectCountryText: heading
        countryList: drum.list
    }

    SwipeTransition {
        swipeMaterial: band
    }

    Element {
        name: "Content"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)

        ScreenNotchLeftMargin {
            leftOrigin: Theme.margin
            useOffset: true
        }

        Wordmark {
            y: (Theme.headerHeight - height) / 2
            size: Theme.textBody
        }

        Label {
            id: heading
            name: "SelectCountryText"
            y: root.landscape ? (parent.height - height) / 2 : Theme.headerHeight + Theme.spaceM
            width: root.landscape ? drum.x - Theme.spaceM : parent.width - Theme.margin
            wraps: true
            size: root.landscape ? Theme.textTitle : Theme.textDisplay
            weight: Font.ExtraBold
            tracking: Theme.displayTracking
            color: Theme.snow
        }

        MarketDrum {
            id: drum
            x: root.landscape ? 0.3 * parent.width : 0
            y: (parent.height - height) / 2 + (root.landscape ? 0 : Theme.spaceL)
            width: root.landscape ? 0.45 * parent.width : parent.width - 2 * Theme.spaceXL
            maximumHeight: parent.height
            row: Component {
                CountryRow {
                }
            }
        }
    }

    ShaderEffect {
        id: band

        readonly property color tint: Theme.accent
        readonly property size extent: Qt.size(width, height)
        property real _Value

        anchors.fill: parent
        fragmentShader: Qt.resolvedUrl("shaders/ShopWipe.frag.qsb")
    }
}
