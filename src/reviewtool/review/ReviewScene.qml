import QtQuick
import Orvex.Platform
import Orvex.ReviewTool

// The review screen over the 3D view: the items at the left, the camera presets at the right, the decisions at the
// bottom. Panels hold their presses, so the camera turns only where the bike is.
Element {
    id: root

    readonly property string status: "qrc:/qt/qml/Orvex/ReviewTool/interface/status/"
    readonly property real barHeight: Theme.touchTarget

    name: "Review"
    anchors.fill: parent

    ReviewViewComponent {
        topPanel: topPanel
        reviewItemTitle: itemTitle
        leftPanel: leftPanel
        itemListView: itemList
        feedbackView: feedback
        feedbackTitle: feedbackTitle
        feedbackViewStatusIcon: feedbackStatus
        reviewItemListContainer: items
        reviewItemTemplate: Component {
            ReviewItemEntry {
            }
        }
        feedbackItemListContainer: feedbackItems
        feedbackItemTemplate: Component {
            FeedbackEntry {
            }
        }
        rightPanel: rightPanel
        bottomPanel: bottomPanel
        prevItemButton: previous
        nextItemButton: next
        leftPanelToggleButton: toggle
        leftPanelToggleIcon: toggleIcon
        feedbackBackButton: back
        rejectButton: reject
        approveChangesButton: changes
        approveButton: approve
        finishButton: finish
        approvedTexture: root.status + "approved.svg"
        rejectedTexture: root.status + "rejected.svg"
        changesTexture: root.status + "changes.svg"
        cameraButtons: [front, quarter, side, rear]
        defaultCameraPreset: "0"
    }

    component Decision: PillButton {
        property color tone: Theme.ink

        width: label.implicitWidth + 2 * Theme.spaceM
        height: Theme.touchTarget * 0.75
        label.size: Theme.textCaption
        label.capitals: false
        label.tracking: 0
        fill: selected ? tone : Theme.paper
        textColor: selected ? Theme.snow : tone
        border {
            width: Theme.hairline
            color: tone
        }
    }

    // Shown while the item list is away: the item, with steps to its neighbours.
    Panel {
        id: topPanel
        name: "TopPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.barHeight + Theme.spaceS
        width: Math.min(Theme.itemBarWidth, parent.width - 2 * Theme.tileWidth)
        height: Theme.touchTarget * 0.8
        radius: height / 2
        color: Theme.glass
        border {
            width: Theme.hairline
            color: Theme.line
        }
        blocksInput: true

        IconButton {
            id: previous
            name: "Previous"
            x: Theme.spaceXS
            anchors.verticalCenter: parent.verticalCenter
            icon: "chevron-left"
            fill: "transparent"
        }

        Label {
            id: itemTitle
            name: "ItemTitle"
            anchors {
                left: previous.right
                right: next.left
                verticalCenter: parent.verticalCenter
            }
            horizontalAlignment: Text.AlignHCenter
            size: Theme.textSmall
            weight: Font.DemiBold
        }

        IconButton {
            id: next
            name: "Next"
            x: parent.width - width - Theme.spaceXS
            anchors.verticalCenter: parent.verticalCenter
            icon: "chevron-right"
            fill: "transparent"
        }
    }

    Panel {
        id: leftPanel
        name: "LeftPanel"
        y: root.barHeight
        width: Theme.itemListWidth
        height: parent.height - y
        color: Theme.paper
        blocksInput: true

        Rectangle {
            x: parent.width - width
            width: Theme.hairline
            height: parent.height
            color: Theme.line
        }

        Element {
            id: itemList
            name: "ItemList"
            anchors.fill: parent

            Label {
                x: Theme.spaceM
                y: Theme.spaceM
                text: "Items"
                size: Theme.textHeading
                weight: Font.ExtraBold
            }

            Scroller {
                id: itemScroller
                y: Theme.itemListTop
                width: parent.width
                height: parent.height - y - finish.height - 2 * Theme.spaceM
                content: Column {
                    id: items
                    width: itemScroller.width
                }
            }

            PillButton {
                id: finish
                name: "FinishButton"
                x: Theme.spaceM
                y: parent.height - height - Theme.spaceM
                width: parent.width - 2 * x
                text: "Close session"
            }
        }

        Element {
            id: feedback
            name: "Feedback"
            anchors.fill: parent

            IconButton {
                id: back
                name: "Back"
                x: Theme.spaceXS
                y: Theme.spaceXS
                icon: "back"
                fill: "transparent"
            }

            // As high as the back button, or as the item's title where that takes more lines.
            Element {
                id: feedbackHeader
                name: "Panel"
                anchors {
                    left: back.right
                    right: parent.right
                    rightMargin: Theme.spaceM
                    top: back.top
                }
                height: Math.max(back.height, feedbackTitle.height)

                Picture {
                    id: feedbackStatus
                    name: "StatusIcon"
                    width: Theme.iconSizeSmall
                    height: Theme.iconSizeSmall
                    anchors.verticalCenter: parent.verticalCenter
                }

                Label {
                    id: feedbackTitle
                    name: "Title"
                    anchors {
                        left: feedbackStatus.right
                        leftMargin: Theme.spaceS
                        right: parent.right
                        verticalCenter: parent.verticalCenter
                    }
                    size: Theme.textSmall
                    weight: Font.Bold
                    wraps: true
                    maximumLines: 3
                }
            }

            Scroller {
                id: feedbackScroller
                y: feedbackHeader.y + feedbackHeader.height + Theme.spaceXS
                width: parent.width
                height: parent.height - y
                content: Column {
                    id: feedbackItems
                    width: feedbackScroller.width
                }
            }
        }

        Button {
            id: toggle
            name: "Toggle"
            x: parent.width
            y: Theme.spaceM
            width: Theme.listToggleWidth
            height: Theme.listToggleHeight
            blocksInput: true

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: toggle.pressed ? Theme.line : Theme.glass
                border {
                    width: Theme.hairline
                    color: Theme.line
                }
            }

            Icon {
                id: toggleIcon
                name: "Icon"
                y: Theme.spaceS
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.iconSizeTiny
                height: Theme.iconSizeTiny
                icon: "more"
            }

            Label {
                name: "Text"
                anchors {
                    horizontalCenter: parent.horizontalCenter
                    bottom: parent.bottom
                    bottomMargin: Theme.spaceS
                }
                text: "close"
                size: Theme.textTiny
                color: Theme.muted
            }
        }
    }

    Element {
        id: rightPanel
        name: "RightPanel"
        x: parent.width - width - Theme.spaceS
        y: root.barHeight + Theme.spaceM
        width: cameras.width
        height: cameras.height
        blocksInput: true

        Column {
            id: cameras

            CameraButton {
                id: front
                name: "Side"
                preset: "0"
                text: "Side"
            }
            CameraButton {
                id: quarter
                name: "Quarter"
                preset: "45"
                text: "Quarter"
            }
            CameraButton {
                id: side
                name: "Rear"
                preset: "90"
                text: "Rear"
            }
            CameraButton {
                id: rear
                name: "OtherSide"
                preset: "180"
                text: "Other side"
            }
        }
    }

    Element {
        id: bottomPanel
        name: "Decisions"
        anchors {
            horizontalCenter: parent.horizontalCenter
            bottom: parent.bottom
            bottomMargin: Theme.spaceM
        }
        width: decisions.width
        height: decisions.height
        blocksInput: true

        Row {
            id: decisions
            spacing: Theme.spaceS

            Decision {
                id: reject
                name: "RejectButton"
                text: "Reject"
                tone: Theme.accent
            }
            Decision {
                id: changes
                name: "ApproveChangesButton"
                text: "Approve with changes"
                tone: Theme.caution
            }
            Decision {
                id: approve
                name: "ApproveButton"
                text: "Approve"
                tone: Theme.success
            }
        }
    }
}
