/*
 * Joins the ink of the visible glyphs into one rectangle at each layout, and maps it to the screen
 * on request, so later moves of the element are counted without a new layout.
 */
#include "baselib/ui/text/TextWithBounds.h"

using namespace Orvex;

namespace Vosk::StageLib::UI {

QRectF TextWithBounds::GetTextRect() const {
    return {ToPoint(LocalToScreen(ToVector(_Bounds.topLeft()))),
            ToPoint(LocalToScreen(ToVector(_Bounds.bottomRight())))};
}

void TextWithBounds::OnPopulateGlyphs(std::vector<Glyph>& aGlyphs) {
    _Bounds = {};
    // Cursors count from the box's bottom left, so the pivot's place is subtracted. In a box of
    // 100 by 40 with a central pivot, (10, 40) becomes (-40, 20).
    for (const Glyph& glyph : aGlyphs)
        if (!glyph.Ink.isEmpty())
            _Bounds |= glyph.Ink.translated(ToPoint(glyph.Cursor - Pivot() * Size()));
}

} // namespace Vosk::StageLib::UI
