#pragma once

#include "platform/render/Layer.h"
#include "showroom/cameras/gestures/PinchComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// A pinch moves the camera towards the pinched point of the bike, or away from it.
class GyroZoomComponent : public PinchComponent {
public:
    static constexpr float MIN_TARGET_DISTANCE = 1;

    /// What the pinch can hit; at first, what the camera draws. The bike is hit as its box, on the bike layer.
    Orvex::LayerMask LayerMask = ALL_LAYERS;

    float MaxTargetDistance() const;
    Vector3 ClosestPointWithinBoundsTo(const Vector3& aPoint) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void ZoomBy(float aPixels) override;

private:
    Vector3 PinchedPoint() const;
};

} // namespace Orvex::Bikes::View::Components::Cameras
