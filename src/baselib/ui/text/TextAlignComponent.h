#pragma once

#include "baselib/ui/text/TextPlacement.h"
#include "baselib/ui/text/TextWithBounds.h"
#include "platform/scene/Behaviour.h"

namespace Vosk::StageLib::UI {

/// Places the TextWithBounds that it sits on against the glyphs of another, whenever either's text or box changes.
class TextAlignComponent : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_PROPERTY(Vosk::StageLib::UI::TextWithBounds* targetText MEMBER TargetText)
    Q_PROPERTY(HorizontalAlignMode horizontalAlignment MEMBER HorizontalAlignment)
    Q_PROPERTY(VerticalAlignMode verticalAlignment MEMBER VerticalAlignment)
    Q_PROPERTY(QPointF offset MEMBER Offset)
    Q_PROPERTY(bool stretchToAnchorSize MEMBER StretchToAnchorSize)

public:
    enum class HorizontalAlignMode { Left, Center, Right, None };
    Q_ENUM(HorizontalAlignMode)
    /// Bottom hangs the text below the target, Top stands it on the target.
    enum class VerticalAlignMode { None, Bottom, Top };
    Q_ENUM(VerticalAlignMode)

    QPointer<TextWithBounds> TargetText;
    HorizontalAlignMode HorizontalAlignment = HorizontalAlignMode::Left;
    VerticalAlignMode VerticalAlignment = VerticalAlignMode::None;
    /// In font sizes, y up. Centring ignores it.
    QPointF Offset;
    bool StretchToAnchorSize = false;

protected:
    void Start() override { _Text = GetComponent<TextWithBounds>(); }
    void Update() override;

private:
    Orvex::Vector2 ShiftToTarget() const;

    TextWithBounds* _Text = nullptr;
    std::optional<std::pair<TextState, TextState>> _Previous;
};

} // namespace Vosk::StageLib::UI
