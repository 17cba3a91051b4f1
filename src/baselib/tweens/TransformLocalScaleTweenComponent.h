/*
 * Feeds the linear tween with the scale from LocalTransform, so the same component scales a 3D
 * node or an element; an element ignores z.
 */
#pragma once

#include "baselib/tweens/BaseTweenComponent.h"
#include "baselib/tweens/LocalTransform.h"

namespace Orvex::ReviewTool::View::Components {

/// Scales its object.
class TransformLocalScaleTweenComponent : public ORVEX_TWEEN_BASE(LinearTweenComponent<Vector3>) {
    Q_OBJECT
    QML_ELEMENT

public:
    Vector3 Property() const override { return LocalTransform(*Object()).Scale(); }
    void SetProperty(const Vector3& aValue) override { LocalTransform(*Object()).SetScale(aValue); }
};

} // namespace Orvex::ReviewTool::View::Components
