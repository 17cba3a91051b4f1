import QtQuick
import Orvex.ReviewTool

// A ring round what was pressed.
AnnotationIcon {
    width: 100
    height: 100
    type: 2
    active: false

    AnnotationMark {
        anchors.fill: parent
        type: 2
    }
}
