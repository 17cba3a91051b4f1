import QtQuick
import Orvex.ReviewTool

// A ring round what was pressed.
AnnotationIcon {
    width: 100
    height: 100
    type: AnnotationIcon.Circle
    active: false

    AnnotationMark {
        anchors.fill: parent
        type: AnnotationIcon.Circle
    }
}
