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
        closeText: close.label
        scrollView: scroller
    }

    DialogSheet {
        id: sheet

        DialogTitle {
            id: title

            PillButton {
                id: close
                name: "Close"
                x: parent.width - width + Theme.spaceM
                y: -Theme.spaceM
                width: height
                fill: Theme.mist
                textColor: Theme.ink
            }
        }

        Scroller {
            id: scroller
            width: parent.width + Theme.spaceM
            height: Math.min(text.height, sheet.maximumInnerHeight - title.height - parent.spacing)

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
