#pragma once

#include "baselib/ui/hitareas/ShapedHitArea.h"
#include "baselib/ui/rings/RingSection.h"

namespace Vosk::StageLib::UI {

/// A wedge of the element, from its centre upwards.
class RectangleSectionHitArea : public Vosk::StageLib::UI::ShapedHitArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float fillAmount MEMBER FillAmount)

public:
    /// The share of a full turn: 0.5 is the upper half.
    float FillAmount = 1;

protected:
    bool IsInShape(Orvex::Vector2 aPoint) const override { return IsInWedge(aPoint, FillAmount); }
};

} // namespace Vosk::StageLib::UI
