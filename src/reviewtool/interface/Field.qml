import QtQuick
import Orvex.Platform

// A one-line text input on a light ground, with a hint while it is empty.
Element {
    id: root

    property alias input: editor
    property alias text: editor.text
    property alias hint: hintText.text
    property bool secret: false

    width: parent ? parent.width : 0
    height: Theme.touchTarget * 0.8

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.mist
        border {
            width: Theme.hairline
            color: editor.activeFocus ? Theme.ink : Theme.line
        }
    }

    TextInput {
        id: editor
        anchors {
            fill: parent
            leftMargin: Theme.spaceS
            rightMargin: Theme.spaceS
        }
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        echoMode: root.secret ? TextInput.Password : TextInput.Normal
        color: Theme.ink
        selectByMouse: true
        font {
            family: Theme.fontFamily
            pixelSize: Theme.textSmall
        }
    }

    Text {
        id: hintText
        anchors {
            fill: editor
        }
        verticalAlignment: Text.AlignVCenter
        visible: !editor.text && !editor.activeFocus
        color: Theme.muted
        font: editor.font
    }
}
