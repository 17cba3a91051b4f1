import QtQuick
import Orvex.Platform
import Orvex.Browse

// A scrolling GridView of copies of `card`.
Scroller {
    id: root

    readonly property alias view: grid
    readonly property alias cells: group
    property alias card: grid.gridViewItem
    property real bottomPadding: Theme.spaceL

    name: "ScrollView"
    markColor: Theme.nightMuted

    content: Item {
        width: root.width
        height: group.height + root.bottomPadding

        GridLayoutGroup {
            id: group
            name: "Content"
            x: (parent.width - width) / 2

            GridView {
                id: grid
                gridGroup: group
                scrollRect: root
            }
        }
    }
}
