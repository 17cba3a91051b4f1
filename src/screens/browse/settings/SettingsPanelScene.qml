import QtQuick
import Orvex.Platform
import Orvex.Browse

DarkScreen {
    id: root
    name: "SettingsPanel"

    SettingsPanelView {
        headerText: header.eyebrow
        countryTitleText: header.title
        countryList: drum.list
    }

    MarketDrum {
        id: drum
        anchors {
            centerIn: parent
            verticalCenterOffset: header.height / 2 - (root.landscape ? 0 : Theme.spaceXL)
        }
        width: Math.min(parent.width - 2 * Theme.margin, Theme.dialogWideWidth)
        maximumHeight: parent.height - header.height
        row: Component {
            MarketRow {
            }
        }
    }

    ScreenHeader {
        id: header
        backName: "CloseSettings"
        backIcon: "close"
        titleSize: Theme.textTitle
    }
}
