import QtQuick
import Orvex.Platform
import Orvex.Browse

// The top of a page of the filter sheet: the way back to the menu, and the page's title.
Item {
    readonly property alias back: backButton
    readonly property alias title: heading

    width: parent.width
    height: Theme.headerHeight

    DarkIconButton {
        id: backButton
        name: "BackButton"
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        icon: "back"
    }

    Label {
        id: heading
        name: "HeaderText"
        anchors {
            left: backButton.right
            right: parent.right
            leftMargin: Theme.spaceM
            rightMargin: Theme.margin
            verticalCenter: parent.verticalCenter
        }
        size: Theme.textHeading
        weight: Font.ExtraBold
        color: Theme.snow
    }
}
