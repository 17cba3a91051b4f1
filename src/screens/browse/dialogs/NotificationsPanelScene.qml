import QtQuick
import Orvex.Platform
import Orvex.Browse

Element {
    name: "NotificationsPanel"
    anchors.fill: parent

    NotificationsPanel {
        notificationsTitleText: title.label
        notificationsBodyText: body
        notificationsNoText: no.label
        notificationsYesText: yes.label
        noButton: no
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
            }
        }

        Scroller {
            width: parent.width
            height: Math.min(body.height, sheet.maximumInnerHeight - title.height - answers.height - 2 * sheet.spacing)

            content: Label {
                id: body
                name: "Body"
                width: sheet.innerWidth
                wraps: true
                color: Theme.muted
            }
        }

        Row {
            id: answers
            topPadding: Theme.spaceS
            spacing: Theme.spaceS

            PillButton {
                id: no
                name: "No"
                width: (sheet.innerWidth - answers.spacing) / 2
                fill: Theme.mist
                textColor: Theme.ink
            }

            PillButton {
                id: yes
                name: "Yes"
                width: no.active ? no.width : sheet.innerWidth
            }
        }
    }
}
