#pragma once

#include "baselib/ui/hitareas/ShapedHitArea.h"
#include "baselib/ui/rings/RingSection.h"

namespace Vosk::StageLib::UI {

/// The ring section that a CircleSectionGraphic with the same settings draws.
class CircleSectionHitArea : public Vosk::StageLib::UI::ShapedHitArea, public RingSection {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float innerRadius MEMBER InnerRadius)
    Q_PROPERTY(float outerRadius MEMBER OuterRadius)
    Q_PROPERTY(float fillAmount MEMBER FillAmount)
    Q_PROPERTY(float turns MEMBER Rotation)

protected:
    bool IsInShape(Orvex::Vector2 aPoint) const override { return Contains(aPoint); }
};

} // namespace Vosk::StageLib::UI
