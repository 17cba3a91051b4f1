import QtQuick
import Orvex.Platform
import Orvex.BaseLib

// A text that knows what its glyphs cover, in the theme's font.
TextWithBounds {
    font {
        family: Theme.fontFamily
        pixelSize: Theme.textBody
        hintingPreference: Font.PreferNoHinting
    }
    color: Theme.ink

    GlyphFace {
    }
}
