#pragma once

#include "platform/math/Math.h"

#include <QFont>
#include <QRectF>

#include <vector>

namespace Vosk::StageLib::UI {

/// One character as it was set in a box. Positions count from the box's bottom left corner, y up.
struct Glyph {
    QString Text;
    /// Where it starts, at the top of its line.
    Orvex::Vector2 Cursor{0};
    float Width = 0;
    float LineHeight = 0;
    /// What it covers, relative to the cursor and y up; empty for a space.
    QRectF Ink;
    /// Degrees, clockwise about the cursor.
    float Angle = 0;
};

struct GlyphLayout {
    struct Settings {
        QFont Font;
        QSizeF Box;
        Qt::Alignment Alignment;
        bool Wraps = false;
        /// With it, the font shrinks as far as this size until the text fits the box.
        std::optional<int> MinimumFontSize;
    };

    static GlyphLayout Of(const QString& aText, const Settings& aSettings);

    /// In reading order.
    std::vector<Glyph> Glyphs;
    /// The font that was used.
    QFont Font;
    /// Of all the lines together.
    QSizeF Size{0, 0};
};

} // namespace Vosk::StageLib::UI
