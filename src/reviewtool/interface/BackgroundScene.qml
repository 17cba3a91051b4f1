import QtQuick
import Orvex.Platform
import Orvex.ReviewTool

// Behind the login and the session list: a quiet studio grey with a red rule at the top.
Panel {
    name: "UIBackground"
    anchors.fill: parent
    color: Theme.mist

    UIBackgroundComponent {
    }

    Rectangle {
        width: parent.width
        height: Theme.scrollMark
        color: Theme.accent
    }
}
