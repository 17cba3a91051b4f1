import QtQuick
import Orvex.Platform

// The maker's name behind its slash. `size` is the size of the letters.
Row {
    id: root

    property real size: Theme.textHeading

    spacing: 0.3 * size
    transform: Matrix4x4 {
        matrix: Qt.matrix4x4(1.18, -0.2, 0, 0.1 * root.height - 0.09 * root.width, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
    }
    leftPadding: 0.4 * size
    rightPadding: leftPadding

    Rectangle {
        width: 0.11 * root.size
        height: letters.height
        color: Theme.accent
        antialiasing: true
    }

    Text {
        id: letters
        text: "ORVEX"
        color: Theme.snow
        font {
            family: Theme.fontFamily
            pixelSize: root.size
            weight: Font.ExtraBold
            letterSpacing: 0.06 * root.size
        }
    }
}
