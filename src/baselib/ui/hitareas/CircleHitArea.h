#pragma once

#include "baselib/ui/hitareas/ShapedHitArea.h"

namespace Vosk::StageLib::UI {

/// The circle, or ellipse, inscribed in the element.
class CircleHitArea : public Vosk::StageLib::UI::ShapedHitArea {
    Q_OBJECT
    QML_ELEMENT

protected:
    bool IsInShape(Orvex::Vector2 aPoint) const override { return glm::length(aPoint) < 1; }
};

} // namespace Vosk::StageLib::UI
