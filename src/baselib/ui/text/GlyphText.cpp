/*
 * Keeps a text's glyph layout up to date and offers it to QML for drawing. Changes of text, size
 * or settings lead to Rebuild, which sets the implicit size, lays the text out in the actual box,
 * lets the subclass adjust the glyphs and then announces them.
 */
#include "baselib/ui/text/GlyphText.h"

namespace Vosk::StageLib::UI {

GlyphText::GlyphText() {
    connect(this, &GlyphText::settingsChanged, this, &GlyphText::Rebuild);
    connect(this, &TextElement::textChanged, this, &GlyphText::Rebuild);
    connect(this, &QQuickItem::widthChanged, this, &GlyphText::Rebuild);
    connect(this, &QQuickItem::heightChanged, this, &GlyphText::Rebuild);
}

QSizeF GlyphText::Measure(const QString& aText) const {
    return GlyphLayout::Of(aText, {.Font = _Font}).Size;
}

// The base call comes first, since Rebuild returns at once until the item counts as complete.
void GlyphText::componentComplete() {
    TextElement::componentComplete();
    Rebuild();
}

void GlyphText::Rebuild() {
    if (!isComponentComplete())
        return;
    const QSizeF natural = Measure(Text());
    // Rounded up so that the box is not a fraction too small for the text. An item without an
    // explicit size takes this one, which can run Rebuild again from within this call; that inner
    // run sets the same implicit size, and size() below is read after it.
    setImplicitSize(std::ceil(natural.width()), std::ceil(natural.height()));
    _Layout = GlyphLayout::Of(Text(), {.Font = _Font,
                                       .Box = size(),
                                       .Alignment = _Alignment,
                                       .Wraps = _Wraps,
                                       .MinimumFontSize = _IsBestFit ? std::optional(_MinimumSize) : std::nullopt});
    // Comes before the signal, so bindings on glyphs see the subclass's final positions.
    OnPopulateGlyphs(_Layout.Glyphs);
    Q_EMIT glyphsChanged();
}

// Leaves out glyphs without ink and turns y down: in an item 200 high, a cursor at 150 is drawn
// from 50.
QVariantList GlyphText::DrawnGlyphs() const {
    QVariantList drawn;
    for (const Glyph& glyph : Glyphs())
        if (!glyph.Ink.isEmpty())
            drawn.append(QVariantMap{
                {"text", glyph.Text}, {"x", glyph.Cursor.x}, {"y", Height() - glyph.Cursor.y}, {"angle", glyph.Angle}});
    return drawn;
}

} // namespace Vosk::StageLib::UI
