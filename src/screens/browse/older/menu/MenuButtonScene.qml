import QtQuick
import Orvex.Platform
import Orvex.Browse

DarkIconButton {
    name: "MenuButton"
    x: Theme.margin
    y: (Theme.headerHeight - height) / 2
    icon: "menu"

    MenuButtonView {
    }
}
