#pragma once

#include "baselib/ui/text/GlyphText.h"

namespace Vosk::StageLib::UI {

/// A text that records the rectangle its visible glyphs cover. Rectangles are y up, so their top() is the lower edge.
class TextWithBounds : public Vosk::StageLib::UI::GlyphText {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Relative to the pivot; all zero when nothing is visible.
    const QRectF& Bounds() const { return _Bounds; }
    void SetBounds(const QRectF& aBounds) { _Bounds = aBounds; }

    /// The bounds in screen pixels.
    QRectF GetTextRect() const;

protected:
    void OnPopulateGlyphs(std::vector<Glyph>& aGlyphs) override;

private:
    QRectF _Bounds;
};

} // namespace Vosk::StageLib::UI
