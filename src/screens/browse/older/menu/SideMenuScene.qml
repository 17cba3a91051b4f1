import QtQuick
import Orvex.Platform
import Orvex.Browse

Element {
    id: root

    readonly property bool landscape: width > height

    name: "SideMenu"
    anchors.fill: parent
    blocksInput: true

    MenuView {
        closeButton: close.view
        title: heading
        line: rule
        videoTitle: video.label
        contactTitle: contact.label
        bookTitle: book.label
        settingsTitle: settings.label
        termsTitle: terms.label
        versionTitle: version
        background: ground
        bgMaterial: wipe
    }

    ImageElement {
        id: ground
        name: "Background"
        anchors.fill: parent

        Rectangle {
            id: backdrop
            anchors.fill: parent
            color: Theme.night

            Picture {
                anchors {
                    right: parent.right
                    bottom: parent.bottom
                }
                width: Math.min(parent.width, parent.height)
                height: width
                source: Qt.resolvedUrl("../../settings/backdrop.svg")
            }
        }

        Wipe {
            id: wipe
            picture: ShaderEffectSource {
                sourceItem: backdrop
                hideSource: true
            }
        }
    }

    Label {
        id: heading
        name: "Title"
        x: Theme.margin
        y: root.landscape ? entries.y + Theme.spaceXS : Theme.headerHeight + Theme.spaceL
        size: Theme.textDisplay
        weight: Font.ExtraBold
        tracking: Theme.displayTracking
        color: Theme.snow
    }

    Panel {
        id: rule
        name: "Line"
        x: entries.x - Theme.spaceL
        y: entries.y + Theme.spaceM
        width: Theme.scrollMark
        height: entries.height - 2 * Theme.spaceM
        pivot: Qt.point(0.5, 1)
        color: Theme.accent
    }

    Column {
        id: entries
        x: (root.landscape ? root.width / 4 : Theme.margin) + Theme.spaceL
        y: root.landscape ? (root.height - height) / 2 + Theme.spaceM : Theme.headerHeight + Theme.titleBand + Theme.spaceL
        width: Math.min(Theme.dialogWidth, root.width - x - Theme.margin)

        SideMenuEntry {
            id: video
            name: "VideoGallery"
            icon: "video"
        }
        SideMenuEntry {
            id: contact
            name: "ContactDealer"
            icon: "pin"
        }
        SideMenuEntry {
            id: book
            name: "BookTest"
            icon: "motorcycle"
        }
        SideMenuEntry {
            id: settings
            name: "Settings"
            icon: "settings"
        }
        SideMenuEntry {
            id: terms
            name: "Terms"
            icon: "info"
        }
    }

    Column {
        anchors {
            left: parent.left
            bottom: parent.bottom
            margins: Theme.margin
        }
        spacing: Theme.spaceS
        opacity: terms.label.opacity

        Wordmark {
            size: Theme.textBody
        }

        Label {
            id: version
            name: "Version"
            size: Theme.textCaption
            color: Theme.nightMuted
        }
    }

    SideMenuCloseButton {
        id: close
        name: "Close"
        x: Theme.margin
        y: (Theme.headerHeight - height) / 2
    }
}
