/*
 * Tweens Euler angles that are converted from and to the quaternion of LocalTransform.
 */
#pragma once

#include "baselib/tweens/BaseTweenComponent.h"
#include "baselib/tweens/LocalTransform.h"

namespace Orvex::ReviewTool::View::Components {

/// Turns its object, each axis the shorter way round.
class TransformLocalEulerAnglesTweenComponent : public ORVEX_TWEEN_BASE(BaseTweenComponent<Vector3>) {
    Q_OBJECT
    QML_ELEMENT

public:
    Vector3 Property() const override { return ToEuler(LocalTransform(*Object()).Rotation()); }
    void SetProperty(const Vector3& aValue) override { LocalTransform(*Object()).SetRotation(FromEuler(aValue)); }

    // From 350 to 10 degrees an axis goes on by 20 to 370, not back by 340. The clamp stops an
    // easing that overshoots 1 at the target.
    Vector3 InterpolationFunction(const Vector3& aFrom, const Vector3& aTo, float aFraction) const override {
        return aFrom + DeltaAngles(aFrom, aTo) * Clamp01(aFraction);
    }
};

} // namespace Orvex::ReviewTool::View::Components
