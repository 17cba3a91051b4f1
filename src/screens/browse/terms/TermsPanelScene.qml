import QtQuick
import Orvex.Platform
import Orvex.Browse

DarkScreen {
    id: root
    name: "TermsPanel"

    TermsPanel {
        titleText: header.title
        bodyText1: first
        bodyText2: second
        scrollView: scroller
    }

    ScreenHeader {
        id: header
        backName: "CloseTerms"
        backIcon: "close"
        titleSize: Theme.textTitle
    }

    Rectangle {
        anchors.bottom: header.bottom
        width: parent.width
        height: Theme.hairline
        color: Theme.nightLine
    }

    Scroller {
        id: scroller
        name: "ScrollView"
        anchors {
            fill: parent
            topMargin: header.height
        }
        markColor: Theme.nightMuted

        content: Column {
            x: (root.width - width) / 2
            width: Math.min(root.width - 2 * Theme.margin, Theme.dialogWideWidth)

            TermsText {
                id: first
                name: "Body1"
            }
            TermsText {
                id: second
                name: "Body2"
            }
        }
    }
}
