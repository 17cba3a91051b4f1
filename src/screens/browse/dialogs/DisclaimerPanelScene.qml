import QtQuick
import Orvex.Platform
import Orvex.Browse

Element {
    name: "DisclaimerPanel"
    anchors.fill: parent

    DisclaimerPanel {
        titleText: title.label
        introText: intro
        bodyText: body
        closeText: caption
        scrollView: scroller
    }

    DialogSheet {
        id: sheet

        DialogTitle {
            id: title

            IconButton {
                name: "Close"
                x: parent.width - width + Theme.spaceM
                y: -Theme.spaceM
                icon: "close"
                iconColor: Theme.muted

                // The caption is a letter X; the drawing that closes every other dialog stands in for it.
                Label {
                    id: caption
                    visible: false
                }
            }
        }

        Scroller {
            id: scroller
            width: parent.width + Theme.spaceM
            height: Math.min(text.height, sheet.maximumInnerHeight - title.height - sheet.spacing)

            content: Column {
                id: text
                width: sheet.innerWidth
                spacing: Theme.spaceS

                Label {
                    id: intro
                    name: "Intro"
                    width: parent.width
                    wraps: true
                    weight: Font.DemiBold
                }

                Label {
                    id: body
                    name: "Body"
                    width: parent.width
                    wraps: true
                    richText: true
                    color: Theme.muted
                }
            }
        }
    }
}
