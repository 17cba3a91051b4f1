#pragma once

#include "baselib/math/RunningAverage.h"
#include "showroom/cameras/gestures/GestureComponent.h"
#include "showroom/cameras/gestures/Glide.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// Smooths a pinch and lets it coast; a subclass says what zooming does.
class PinchComponent : public GestureComponent<MultiTouchEventArgs> {
protected:
    /// aPixels is positive when the fingers spread.
    virtual void ZoomBy(float aPixels) = 0;

    /// The share of a zoom that is left as aDistance nears the limit: from 1 at half of aMaxDistance down to 0.
    static float FarSlowDown(float aDistance, float aMaxDistance);
    static float NearSlowDown(float aDistance);

    bool Begin(const MultiTouchEventArgs& aEvent) override;
    void Move(const MultiTouchEventArgs& aEvent) override;
    void Track() override;
    void Release(const MultiTouchEventArgs* aEvent) override;
    bool Coast(float aTime) override;
    bool StopsOnTouch() const override { return true; }

    /// Between the two fingers.
    Vector2 _ZoomPosition{0};

private:
    float _PinchDelta = 0;
    Vosk::StageLib::Math::FloatAverage _PinchSpeed{5, 1};
    Vosk::StageLib::Math::FloatAverage _ReleaseSpeed;
    Glide _Glide;
};

} // namespace Orvex::Bikes::View::Components::Cameras
