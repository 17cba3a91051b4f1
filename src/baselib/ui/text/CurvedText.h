#pragma once

#include "baselib/ui/text/GlyphText.h"

namespace Vosk::StageLib::UI {

/// Bends its lines round a point: a glyph's distance from that point's vertical becomes a length of arc.
class CurvedText : public Vosk::StageLib::UI::GlyphText {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF curvePivot MEMBER _CurvePivot NOTIFY curveChanged)
    Q_PROPERTY(float lineBias MEMBER _LineBias NOTIFY curveChanged)
    Q_PROPERTY(float letterSpacing MEMBER _LetterSpacing NOTIFY curveChanged)

public:
    CurvedText() { connect(this, &CurvedText::curveChanged, this, &GlyphText::settingsChanged); }

    /// The arc's centre, from (0, 0) at the element's bottom left to (1, 1) at its top right.
    Orvex::Vector2 CurvePivot() const { return Orvex::ToVector(_CurvePivot); }
    void SetCurvePivot(Orvex::Vector2 aPivot) { setProperty("curvePivot", Orvex::ToPoint(aPivot)); }

    /// The height in a line at which it keeps its length: 1 is its top, 0 its middle.
    float LineBias() const { return _LineBias; }
    void SetLineBias(float aBias) { setProperty("lineBias", aBias); }

    /// A factor on every arc; 0 leaves the text straight.
    float LetterSpacing() const { return _LetterSpacing; }
    void SetLetterSpacing(float aSpacing) { setProperty("letterSpacing", aSpacing); }

Q_SIGNALS:
    void curveChanged();

protected:
    void OnPopulateGlyphs(std::vector<Glyph>& aGlyphs) override;

private:
    QPointF _CurvePivot{0.5, 1};
    float _LineBias = 0.5f;
    float _LetterSpacing = 1;
};

} // namespace Vosk::StageLib::UI
