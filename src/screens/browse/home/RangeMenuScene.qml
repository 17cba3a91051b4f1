import QtQuick
import Orvex.Platform
import Orvex.Browse

DarkScreen {
    name: "RangeMenu"

    RangeMenuView {
        gridView: grid
        background: picture
        menuItems: [
            MenuEntry { name: "RANGE"; label: "APP_MENU_RANGE_SELECTION"; icon: Theme.icons + "motorcycle.svg" },
            MenuEntry { name: "ACCESSORIES"; label: "APP_MENU_ACCESSORIES_CATALOGUE"; icon: Theme.icons + "bag.svg" },
            MenuEntry { name: "VIDEOS"; label: "APP_MENU_VIDEOS"; icon: Theme.icons + "video.svg" },
            MenuEntry { name: "BLOGS"; label: "APP_MENU_BLOGS"; icon: Theme.icons + "document.svg" },
            MenuEntry { name: "DEALER"; label: "APP_MENU_CONTACT_A_DEALER"; icon: Theme.icons + "pin.svg" },
            MenuEntry { name: "OpenSettings"; label: "APP_MENU_SETTINGS"; icon: Theme.icons + "settings.svg" }
        ]
    }

    // The picture is enlarged from this square to well beyond the screen, which leaves the bike above the rows.
    Item {
        x: (parent.width - width) / 2
        y: 0.35 * parent.height - height / 2
        width: Math.min(parent.width, 0.58 * parent.height)
        height: width

        CoverPicture {
            id: picture
            zoom: 1.8
        }
    }

    Shade {
        y: rows.y - Theme.spaceL
        width: parent.width
        height: parent.height / 4
    }

    Rectangle {
        anchors { fill: parent; topMargin: rows.y - Theme.spaceL + parent.height / 4 }
        color: Theme.night
    }

    Wordmark {
        x: Theme.margin + Theme.spaceS
        y: (Theme.headerHeight - height) / 2 + Theme.spaceS
    }

    GridLayoutGroup {
        id: rows
        name: "Rows"
        anchors { bottom: parent.bottom; bottomMargin: Theme.spaceS }

        GridView {
            id: grid
            gridGroup: rows
            gridViewItem: Component { RangeMenuRow {} }
        }
    }
}
