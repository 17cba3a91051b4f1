#pragma once

#include "showroom/cameras/gestures/GestureComponent.h"
#include "showroom/cameras/gestures/RubberBand.h"
#include "showroom/cameras/gestures/Speedometer.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// A drag pulls the camera off its close-up on a rubber band; a quick sideways swipe asks for another feature.
class FeatureMoveComponent : public GestureComponent<MonoTouchEventArgs> {
public:
    Event<> SelectNext;
    Event<> SelectPrevious;

    /// The camera's present position becomes the one to which it springs back.
    void Reset() override;

protected:
    void OnEnable() override;
    bool Begin(const MonoTouchEventArgs& aEvent) override;
    void Move(const MonoTouchEventArgs& aEvent) override;
    void Track() override;
    void Release(const MonoTouchEventArgs* aEvent) override;
    bool Coast(float aTime) override;

private:
    void ReportSwipe();

    Vector3 _ReferencePosition{0};
    Vector3 _StartPosition{0};
    Vector2 _StartTouch{0};
    Vector2 _Touch{0};
    Speedometer<Vector3> _CameraSpeed;
    Speedometer<Vector2> _TouchSpeed;
    RubberBand _Band;
};

} // namespace Orvex::Bikes::View::Components::Cameras
