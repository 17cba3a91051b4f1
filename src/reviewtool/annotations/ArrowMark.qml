import QtQuick
import Orvex.ReviewTool

// An arrow whose head, at the pivot, points at what was pressed.
AnnotationIcon {
    width: 100
    height: 36
    pivot: Qt.point(1, 0.5)
    type: AnnotationIcon.Arrow
    active: false

    AnnotationMark {
        anchors.fill: parent
        type: AnnotationIcon.Arrow
    }
}
