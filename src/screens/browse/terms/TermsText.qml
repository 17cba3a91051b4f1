import QtQuick
import Orvex.Platform

// A text of many pages. It is laid out only while it is on view, which keeps that work out of the start-up.
TextElement {
    id: root

    width: parent.width
    height: glyphs.height
    visible: text !== ""

    Text {
        id: glyphs
        width: parent.width
        text: root.visible ? root.text : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        lineHeight: Theme.readingLineHeight
        color: Theme.nightMuted
        font {
            family: Theme.fontFamily
            pixelSize: Theme.textSmall
            hintingPreference: Font.PreferNoHinting
        }
    }
}
