#pragma once

#include "baselib/ui/text/GlyphLayout.h"
#include "platform/ui/TextElement.h"

namespace Vosk::StageLib::UI {

/// A plain text that is set character by character, so that subclasses can measure or move each. It is set again at
/// once when the text, its box or a setting changes. A GlyphFace declared in it draws it.
class GlyphText : public Orvex::TextElement {
    Q_OBJECT
    QML_ELEMENT
    /// Sized in pixels; with best fit, the largest size.
    Q_PROPERTY(QFont font MEMBER _Font NOTIFY settingsChanged)
    Q_PROPERTY(Qt::Alignment alignment MEMBER _Alignment NOTIFY settingsChanged)
    Q_PROPERTY(bool wraps MEMBER _Wraps NOTIFY settingsChanged)
    Q_PROPERTY(bool bestFit MEMBER _IsBestFit NOTIFY settingsChanged)
    Q_PROPERTY(int minimumSize MEMBER _MinimumSize NOTIFY settingsChanged)
    Q_PROPERTY(QFont usedFont READ UsedFont NOTIFY glyphsChanged)
    Q_PROPERTY(QVariantList glyphs READ DrawnGlyphs NOTIFY glyphsChanged)

public:
    GlyphText();

    const std::vector<Glyph>& Glyphs() const { return _Layout.Glyphs; }
    const QFont& UsedFont() const { return _Layout.Font; }

    /// The size that aText takes in the full font, without wrapping.
    QSizeF Measure(const QString& aText) const;

Q_SIGNALS:
    void settingsChanged();
    void glyphsChanged();

protected:
    /// The glyphs have just been set in straight lines.
    virtual void OnPopulateGlyphs(std::vector<Glyph>& /*aGlyphs*/) {}

    void componentComplete() override;

private:
    void Rebuild();
    QVariantList DrawnGlyphs() const;

    QFont _Font;
    Qt::Alignment _Alignment = Qt::AlignCenter;
    bool _Wraps = false;
    bool _IsBestFit = false;
    int _MinimumSize = 10;
    GlyphLayout _Layout;
};

} // namespace Vosk::StageLib::UI
