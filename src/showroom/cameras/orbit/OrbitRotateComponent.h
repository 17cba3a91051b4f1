#pragma once

#include "showroom/cameras/gestures/GestureComponent.h"
#include "showroom/cameras/orbit/OrbitMotion.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// One finger orbits the camera round its target.
class OrbitRotateComponent : public GestureComponent<MonoTouchEventArgs> {
public:
    static constexpr char END_ROTATE[] = "endRotate";

    /// Raised with END_ROTATE when a drag ends without having been aborted.
    Event<const MonoTouchEventArgs&, const QString&> OnGesture;

protected:
    void OnEnable() override;
    bool Begin(const MonoTouchEventArgs& aEvent) override;
    void Move(const MonoTouchEventArgs& aEvent) override { _Motion.Drag(aEvent.Delta); }
    void Track() override;
    void Release(const MonoTouchEventArgs* aEvent) override;
    bool Coast(float aTime) override;
    bool StopsOnTouch() const override { return true; }
    void Settle() override;

private:
    OrbitMotion _Motion;
};

} // namespace Orvex::Bikes::View::Components::Cameras
