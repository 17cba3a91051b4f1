#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"

namespace Orvex::ReviewTool::View::Components {

/// Marks an element inside which a touch starts neither an orbit nor a zoom.
class CameraUIBlockerComponent : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether the screen point lies inside any active blocker.
    static bool Blocks(const Vector2& aScreenPoint);
};

} // namespace Orvex::ReviewTool::View::Components
