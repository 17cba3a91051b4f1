import QtQuick
import Orvex.Platform
import Orvex.Browse

DarkScreen {
    id: root
    name: "SettingsPanel"

    SettingsPanelView {
        headerText: header.eyebrow
        countryTitleText: header.title
        countryList: markets
    }

    Item {
        anchors { top: header.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.margin, Theme.dialogWideWidth)

        Rectangle {
            anchors.centerIn: markets
            width: parent.width
            height: markets.defaultRowHeight
            radius: height / 2
            color: Theme.slate
            border { width: Theme.hairline; color: Theme.nightLine }
        }

        ScrollList {
            id: markets
            name: "CountryList"
            anchors { centerIn: parent; verticalCenterOffset: root.landscape ? 0 : -Theme.spaceXL }
            width: parent.width
            height: Math.min(parent.height, 5 * defaultRowHeight)
            clip: true
            defaultRowHeight: Theme.touchTarget + 2 * Theme.spaceM
            borderItemScale: 0.8
            itemTemplate: Component { MarketRow {} }
        }

        // The rows come out of the dark and go back into it, which hides where the ring closes.
        Shade {
            anchors.top: markets.top
            width: parent.width
            height: markets.height / 4
            rotation: 180
        }

        Shade {
            anchors.bottom: markets.bottom
            width: parent.width
            height: markets.height / 4
        }
    }

    ScreenHeader {
        id: header
        backName: "CloseSettings"
        backIcon: "close"
        titleSize: Theme.textTitle
    }
}
