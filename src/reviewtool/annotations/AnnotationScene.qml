import QtQuick
import QtQuick.Dialogs
import Orvex.Platform
import Orvex.ReviewTool

// The annotation dialog: the still of the bike to draw on at the left, the tools, the reference picture and the
// comment at the right, and the earlier feedback of the item in the bar at the top.
Element {
    id: root

    name: "Annotation"
    anchors.fill: parent
    blocksInput: true

    AnnotationViewComponent {
        reviewerLabel: reviewer
        dateLabel: date
        numAnnotationsLabel: total
        currentAnnotationLabel: current
        snapshotContainer: container
        snapshotBackground: background
        snapshot: snapshot
        snapshotPointer: pointer
        uploadedImage: reference
        feedbackImage: earlier
        toolBox: tools
        circleIconTemplate: Component {
            CircleMark {
            }
        }
        arrowIconTemplate: Component {
            ArrowMark {
            }
        }
        topNavigation: navigation
        comments: comment
        arrowButton: arrow
        circleButton: circle
        uploadButton: upload
        deleteButton: remove
        cancelButton: cancel
        submitButton: submit
        nextFeedbackButton: later
        previousFeedbackButton: sooner
        filePicker: picker
    }

    FileDialog {
        id: picker
        fileMode: FileDialog.OpenFile
    }

    component Tool: IconButton {
        width: Theme.compactButtonSize
        height: Theme.compactButtonSize
        fill: selected ? Theme.ink : Theme.mist
        iconColor: selected ? Theme.snow : Theme.ink
    }

    // A tool that draws a mark shows the mark.
    component MarkTool: Tool {
        property alias type: mark.type

        AnnotationMark {
            id: mark
            anchors.centerIn: parent
            width: Theme.toolMarkSize
            height: type === AnnotationIcon.Arrow ? Theme.toolArrowHeight : Theme.toolMarkSize
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceL
        height: container.y + container.height + Theme.spaceM
        radius: 1.5 * Theme.radius
        color: Theme.paper

        Row {
            id: heading
            x: Theme.spaceM
            y: Theme.spaceS
            height: Theme.touchTarget * 0.8
            spacing: Theme.spaceM

            Label {
                id: reviewer
                name: "Reviewer"
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.textSmall
                weight: Font.Bold
            }
            Label {
                id: date
                name: "Date"
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.textCaption
                color: Theme.muted
            }
        }

        Element {
            id: navigation
            name: "TopNavigation"
            anchors {
                right: parent.right
                rightMargin: Theme.spaceM
                verticalCenter: heading.verticalCenter
            }
            width: pages.width
            height: heading.height

            Row {
                id: pages
                spacing: Theme.spaceXS

                IconButton {
                    id: sooner
                    name: "PreviousFeedback"
                    icon: "chevron-left"
                    fill: Theme.mist
                    width: heading.height
                    height: width
                }
                Label {
                    id: current
                    name: "Current"
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.textSmall
                    weight: Font.Bold
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "of"
                    size: Theme.textSmall
                    color: Theme.muted
                }
                Label {
                    id: total
                    name: "Total"
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.textSmall
                    weight: Font.Bold
                }
                IconButton {
                    id: later
                    name: "NextFeedback"
                    icon: "chevron-right"
                    fill: Theme.mist
                    width: heading.height
                    height: width
                }
            }
        }

        Element {
            id: container
            name: "SnapshotContainer"
            x: Theme.spaceM
            y: heading.y + heading.height + Theme.spaceS
            width: Math.min(card.width - side.width - 3 * Theme.spaceM, (root.height - 2 * Theme.spaceL - y - Theme.spaceM) * root.width / root.height)
            height: width * root.height / root.width
            clip: true

            Panel {
                id: background
                name: "BackgroundLayer"
                anchors.fill: parent
                color: Theme.mist
            }

            // Fitted into the container when it is taken.
            Picture {
                id: snapshot
                name: "Snapshot"
                anchorMin: Qt.point(0, 0)
                anchorMax: Qt.point(1, 1)
            }

            PointerArea {
                id: pointer
                name: "SnapshotPointer"
                anchors.fill: parent
            }
        }

        Picture {
            id: earlier
            name: "FeedbackImage"
            x: container.x
            y: container.y
            width: container.width
            height: container.height
            active: false

            Rectangle {
                anchors.fill: parent
                z: -1
                color: Theme.night
            }
        }

        Column {
            id: side
            x: card.width - width - Theme.spaceM
            y: container.y
            width: Theme.annotationSideWidth
            spacing: Theme.spaceS

            Element {
                id: tools
                name: "ToolBox"
                width: toolRow.width
                height: toolRow.height

                Row {
                    id: toolRow
                    spacing: Theme.spaceXS

                    MarkTool {
                        id: arrow
                        name: "ArrowTool"
                        type: AnnotationIcon.Arrow
                    }
                    MarkTool {
                        id: circle
                        name: "CircleTool"
                        type: AnnotationIcon.Circle
                    }
                    Tool {
                        id: upload
                        name: "UploadTool"
                        image.source: Qt.resolvedUrl("upload.svg")
                    }
                    Tool {
                        id: remove
                        name: "DeleteTool"
                        icon: "bin"
                        active: false
                    }
                }
            }

            Element {
                width: parent.width
                height: Theme.referencePictureHeight

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: Theme.mist
                    visible: !reference.hasPicture

                    Label {
                        anchors.centerIn: parent
                        text: "No reference picture"
                        size: Theme.textFine
                        color: Theme.muted
                    }
                }

                Picture {
                    id: reference
                    name: "ReferenceImage"
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                }
            }

            Element {
                name: "Comment"
                width: parent.width
                height: container.height - tools.height - Theme.referencePictureHeight - actions.height - 3 * parent.spacing

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: Theme.mist
                    border {
                        width: Theme.hairline
                        color: comment.activeFocus ? Theme.ink : Theme.line
                    }
                }

                Flickable {
                    id: commentArea
                    anchors {
                        fill: parent
                        margins: Theme.spaceS
                    }
                    contentHeight: comment.height
                    clip: true

                    TextEdit {
                        id: comment
                        objectName: "CommentText"
                        width: commentArea.width
                        height: Math.max(commentArea.height, implicitHeight)
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        color: Theme.ink
                        selectByMouse: true
                        font {
                            family: Theme.fontFamily
                            pixelSize: Theme.textCaption
                        }
                    }
                }

                Text {
                    anchors {
                        fill: commentArea
                    }
                    visible: !comment.text && !comment.activeFocus && !comment.readOnly
                    text: "What should change?"
                    color: Theme.muted
                    font: comment.font
                }
            }

            Row {
                id: actions
                spacing: Theme.spaceS

                PillButton {
                    id: cancel
                    name: "Cancel"
                    height: Theme.compactButtonSize
                    width: (side.width - Theme.spaceS) / 2
                    text: "CANCEL"
                    fill: Theme.mist
                    textColor: Theme.ink
                }

                PillButton {
                    id: submit
                    name: "Submit"
                    height: Theme.compactButtonSize
                    width: cancel.active ? cancel.width : side.width
                    text: "SUBMIT"
                }
            }
        }
    }
}
