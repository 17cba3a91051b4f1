import QtQuick
import Orvex.Platform

// Draws a TextElement. One line that is too long shrinks a little and is then elided, unless `wraps` is set or
// `shrinks` is not: texts that stand in a column keep the column's one size.
TextElement {
    id: root

    property real size: Theme.textBody
    property int weight: Font.Normal
    property real tracking: 0
    property bool capitals: false
    property bool wraps: false
    property bool shrinks: !wraps
    property int maximumLines: 0
    property alias horizontalAlignment: glyphs.horizontalAlignment
    property alias verticalAlignment: glyphs.verticalAlignment
    property alias lineHeight: glyphs.lineHeight
    readonly property alias truncated: glyphs.truncated
    readonly property alias contentWidth: glyphs.contentWidth

    drawnFont: glyphs.font
    implicitWidth: Math.ceil(natural.implicitWidth)
    implicitHeight: wraps ? glyphs.implicitHeight : natural.implicitHeight
    color: Theme.ink

    // Measured apart from the drawn text, whose size follows the element's.
    Text {
        id: natural
        visible: false
        text: glyphs.text
        textFormat: glyphs.textFormat
        font: glyphs.font
    }

    Text {
        id: glyphs
        y: verticalAlignment === Text.AlignVCenter ? (root.height - height) / 2 : verticalAlignment === Text.AlignBottom ? root.height - height : 0
        width: root.width
        text: root.shownText
        textFormat: root.richText ? Text.StyledText : Text.PlainText
        color: root.color
        linkColor: root.color
        font.family: Theme.fontFamily
        font.pixelSize: root.size
        font.weight: root.weight
        font.letterSpacing: root.tracking
        font.capitalization: root.capitals ? Font.AllUppercase : Font.MixedCase
        font.hintingPreference: Font.PreferNoHinting
        wrapMode: root.wraps ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.maximumLines > 0 ? root.maximumLines : 1000000
        fontSizeMode: root.shrinks ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: root.size * 0.7
        elide: Text.ElideRight
        lineHeight: root.wraps ? Theme.lineHeight : 1
        verticalAlignment: root.wraps ? Text.AlignTop : Text.AlignVCenter
    }
}
