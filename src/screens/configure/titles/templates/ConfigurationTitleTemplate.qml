import QtQuick
import Orvex.Platform
import Orvex.Configure

// The accessory category that is being browsed.
TopTitle {
    id: root

    content: title

    TitleText {
        id: title
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.maxWidth)
        size: Theme.textBody
    }
}
