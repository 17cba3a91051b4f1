/*
 * Feeds the linear tween with the position from LocalTransform, so the same component moves a 3D
 * node or an element; for an element z has no effect.
 */
#pragma once

#include "baselib/tweens/BaseTweenComponent.h"
#include "baselib/tweens/LocalTransform.h"

namespace Orvex::ReviewTool::View::Components {

/// Moves its object.
class TransformLocalPositionTweenComponent : public ORVEX_TWEEN_BASE(LinearTweenComponent<Vector3>) {
    Q_OBJECT
    QML_ELEMENT

public:
    Vector3 Property() const override { return LocalTransform(*Object()).Position(); }
    void SetProperty(const Vector3& aValue) override { LocalTransform(*Object()).SetPosition(aValue); }
};

} // namespace Orvex::ReviewTool::View::Components
