pragma ComponentBehavior: Bound
import QtQuick
import Orvex.BaseLib

// Draws the characters of the GlyphText it is declared in.
Repeater {
    id: root

    readonly property GlyphText label: parent as GlyphText

    model: label?.glyphs

    Text {
        required property var modelData

        x: modelData.x
        y: modelData.y
        rotation: modelData.angle
        transformOrigin: Item.TopLeft
        text: modelData.text
        textFormat: Text.PlainText
        font: root.label?.usedFont ?? Qt.application.font
        color: root.label?.color ?? "transparent"
    }
}
