#pragma once

#include "baselib/ui/text/TextPlacement.h"
#include "baselib/ui/text/TextWithBounds.h"
#include "platform/scene/Behaviour.h"

namespace Vosk::StageLib::UI {

/// Keeps the GlyphText that it sits on to one line. It gives the box the proportions of the unwrapped text, so that
/// best fit shrinks the font instead of wrapping. The text must be placed by its anchored rectangle.
class PreventLineWrapComponent : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString referenceText MEMBER ReferenceText)
    Q_PROPERTY(bool stretchToAnchorSize MEMBER StretchToAnchorSize)
    Q_PROPERTY(float centerAmount MEMBER CenterAmount)

public:
    /// The text is made no larger than this one could be, so that labels side by side can share a size.
    QString ReferenceText;
    bool StretchToAnchorSize = false;
    /// How far a TextWithBounds is moved towards having its glyphs in the middle of the anchor area.
    float CenterAmount = 1;

protected:
    void Start() override;
    void Update() override;

private:
    void FlattenBox() const;
    void CenterGlyphs(TextWithBounds& aText) const;

    GlyphText* _Text = nullptr;
    Orvex::Vector2 _OriginalOffsetMin{0};
    Orvex::Vector2 _OriginalOffsetMax{0};
    std::optional<TextState> _Previous;
};

} // namespace Vosk::StageLib::UI
