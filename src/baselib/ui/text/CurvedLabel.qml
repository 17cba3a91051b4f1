import QtQuick
import Orvex.Platform
import Orvex.BaseLib

// A text along an arc, in the theme's font.
CurvedText {
    font {
        family: Theme.fontFamily
        pixelSize: Theme.textBody
        hintingPreference: Font.PreferNoHinting
    }
    color: Theme.ink

    GlyphFace {
    }
}
