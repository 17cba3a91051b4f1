#pragma once

#include "showroom/cameras/gestures/PinchComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// A pinch changes the distance to the target, between limits that follow from the bike's size.
class OrbitZoomComponent : public PinchComponent {
public:
    float MinTargetDistance() const;
    float MaxTargetDistance() const;

protected:
    void OnEnable() override;
    bool Begin(const MultiTouchEventArgs& aEvent) override;
    void ZoomBy(float aPixels) override;
};

} // namespace Orvex::Bikes::View::Components::Cameras
