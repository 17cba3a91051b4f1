/*
 * Sets a text in a box and reads back where each character landed. Of breaks the text into lines
 * with QTextLayout, shrinking the font and starting again while the text is too large and a
 * minimum size allows it. ReadGlyphs then turns the last attempt into glyphs, going from Qt's y
 * down to y up.
 */
#include "baselib/ui/text/GlyphLayout.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace Vosk::StageLib::UI {

namespace {

/// Breaks the text into lines, and answers the size that they take.
QSizeF SetLines(QTextLayout& aLayout, qreal aWidth) {
    QSizeF size(0, 0);
    aLayout.beginLayout();
    for (QTextLine line = aLayout.createLine(); line.isValid(); line = aLayout.createLine()) {
        line.setLineWidth(aWidth);
        // Lines are stacked by the height so far: two lines of 20 start at 0 and 20 and make a
        // size of 40.
        line.setPosition({0, size.height()});
        size = {std::max(size.width(), line.naturalTextWidth()), size.height() + line.height()};
    }
    aLayout.endLayout();
    return size;
}

/// The part of aSpare that an alignment leaves before the text.
qreal Indent(qreal aSpare, bool aIsCentred, bool aIsAtEnd) {
    return aIsCentred ? aSpare / 2 : aIsAtEnd ? aSpare : 0;
}

std::vector<Glyph> ReadGlyphs(const QTextLayout& aLayout, const GlyphLayout::Settings& aSettings, qreal aHeight) {
    const QFontMetricsF metrics(aLayout.font());
    const Qt::Alignment alignment = aSettings.Alignment;
    const QSizeF box = aSettings.Box;
    // The height of the text's upper edge above the box's bottom. A text of 40 centred in a box of
    // 100 leaves 30 above it, so top is 70. Text taller than the box makes the spare negative and
    // sticks out.
    const qreal top =
        box.height() - Indent(box.height() - aHeight, alignment & Qt::AlignVCenter, alignment & Qt::AlignBottom);
    std::vector<Glyph> glyphs;
    for (int start = 0, end = 0; start < aLayout.text().size(); start = end) {
        // Steps by cursor positions rather than by QChar, so a surrogate pair or a letter with its
        // combining marks stays one glyph.
        end = aLayout.nextCursorPosition(start);
        const QTextLine line = aLayout.lineForTextPosition(start);
        // The spare width is taken per line, so each line is aligned by its own length.
        const qreal left =
            Indent(box.width() - line.naturalTextWidth(), alignment & Qt::AlignHCenter, alignment & Qt::AlignRight);
        const QString text = aLayout.text().mid(start, end - start);
        const QRectF ink = text.front().isSpace() ? QRectF() : metrics.tightBoundingRect(text);
        // tightBoundingRect counts y down from the baseline, Ink counts y up from the line's top.
        // With an ascent of 16, a letter 12 high on the baseline gets a lower edge at -16 and an
        // upper one at -4.
        glyphs.push_back({.Text = text,
                          .Cursor = {left + line.cursorToX(start), top - line.y()},
                          .Width = float(line.cursorToX(end) - line.cursorToX(start)),
                          .LineHeight = float(line.height()),
                          .Ink = {ink.x(), -line.ascent() - ink.bottom(), ink.width(), ink.height()}});
    }
    return glyphs;
}

} // namespace

GlyphLayout GlyphLayout::Of(const QString& aText, const Settings& aSettings) {
    QTextOption option;
    option.setWrapMode(aSettings.Wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
    // Design metrics leave character widths unrounded, so they keep their proportions as the font
    // shrinks.
    option.setUseDesignMetrics(true);
    // QTextLayout starts a new line at a LineSeparator, not at '\n'. Each break still yields a
    // glyph, with empty ink since it counts as a space.
    QTextLayout lines(QString(aText).replace('\n', QChar::LineSeparator));
    lines.setTextOption(option);

    GlyphLayout layout{.Font = aSettings.Font};
    // Goes down one pixel at a time. From 20 with a minimum of 10 it ends at the first size that
    // fits, or at 10 even if the text still overflows. Without a minimum the first pass stands,
    // and so it does for a font sized in points, whose pixelSize is -1.
    for (;; layout.Font.setPixelSize(layout.Font.pixelSize() - 1)) {
        lines.setFont(layout.Font);
        layout.Size = SetLines(lines, aSettings.Box.width());
        const bool fits =
            layout.Size.width() <= aSettings.Box.width() && layout.Size.height() <= aSettings.Box.height();
        if (fits || !aSettings.MinimumFontSize || layout.Font.pixelSize() <= std::max(1, *aSettings.MinimumFontSize))
            break;
    }
    layout.Glyphs = ReadGlyphs(lines, aSettings, layout.Size.height());
    return layout;
}

} // namespace Vosk::StageLib::UI
