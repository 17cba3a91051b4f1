#pragma once

#include "showroom/cameras/gestures/GestureComponent.h"
#include "showroom/cameras/gestures/Glide.h"
#include "showroom/cameras/gestures/Speedometer.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// Two fingers slide the bike over the floor, by moving the camera against them.
class ObjectMoveComponent : public GestureComponent<MonoTouchEventArgs> {
protected:
    void OnEnable() override;
    bool Begin(const MonoTouchEventArgs& aEvent) override;
    void Move(const MonoTouchEventArgs& aEvent) override;
    void Track() override { _Speed.Sample(_Moved); }
    void Release(const MonoTouchEventArgs* aEvent) override;
    bool Coast(float aTime) override;

private:
    /// By the fingers alone: the tracked device moves the camera as well.
    Vector3 _Moved{0};
    Speedometer<Vector3> _Speed;
    Glide _Glide;
};

} // namespace Orvex::Bikes::View::Components::Cameras
