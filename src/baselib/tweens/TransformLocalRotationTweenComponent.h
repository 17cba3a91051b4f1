/*
 * Tweens the quaternion of LocalTransform directly, with no detour through Euler angles on a 3D
 * node.
 */
#pragma once

#include "baselib/tweens/BaseTweenComponent.h"
#include "baselib/tweens/LocalTransform.h"

namespace Orvex::ReviewTool::View::Components {

/// Turns its object the shorter way.
class TransformLocalRotationTweenComponent : public ORVEX_TWEEN_BASE(BaseTweenComponent<Quaternion>) {
    Q_OBJECT
    QML_ELEMENT

public:
    Quaternion Property() const override { return LocalTransform(*Object()).Rotation(); }
    void SetProperty(const Quaternion& aValue) override { LocalTransform(*Object()).SetRotation(aValue); }

    // A normalised linear blend keeps the result a unit quaternion, but the turning speed is not
    // quite even over the fraction.
    Quaternion InterpolationFunction(const Quaternion& aFrom, const Quaternion& aTo, float aFraction) const override {
        return Nlerp(aFrom, aTo, aFraction);
    }
};

} // namespace Orvex::ReviewTool::View::Components
