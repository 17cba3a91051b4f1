/*
 * Turns the fingers' spread into zoom steps through the subclass's ZoomBy. Events only store the
 * newest delta; Track consumes it once a frame, and after the release Coast feeds ZoomBy from the
 * glide instead.
 */
#include "showroom/cameras/gestures/PinchComponent.h"

#include "platform/device/Screen.h"

namespace Orvex::Bikes::View::Components::Cameras {

// With a maximum of 10 this gives 1 at 5, 0.5 at 7.5 and 0 at 10.
float PinchComponent::FarSlowDown(float aDistance, float aMaxDistance) {
    return InverseLerp(aMaxDistance, aMaxDistance / 2, aDistance);
}

float PinchComponent::NearSlowDown(float aDistance) {
    constexpr float SLOW_DOWN_DISTANCE = 3;
    return Clamp01(aDistance / SLOW_DOWN_DISTANCE);
}

bool PinchComponent::Begin(const MultiTouchEventArgs& aEvent) {
    _ZoomPosition = (aEvent.Position1 + aEvent.Position2) / 2.0f;
    _PinchDelta = 0;
    _PinchSpeed.Clear();
    _ReleaseSpeed.Clear();
    return true;
}

void PinchComponent::Move(const MultiTouchEventArgs& aEvent) {
    _ZoomPosition = (aEvent.Position1 + aEvent.Position2) / 2.0f;
    _PinchDelta = aEvent.Delta;
}

void PinchComponent::Track() {
    // Zeroing the delta makes a frame without a pinch event count as speed 0, so resting fingers
    // bring the averages down.
    const float speed = std::exchange(_PinchDelta, 0) / Time::Delta();
    _PinchSpeed.Add(speed);
    _ReleaseSpeed.Add(speed);
    ZoomBy(_PinchSpeed.Value() * Time::Delta());
}

void PinchComponent::Release(const MultiTouchEventArgs*) {
    if (_Glide.Start(_ReleaseSpeed.Value(), Screen::Size().y))
        StartCoasting();
}

bool PinchComponent::Coast(float aTime) {
    ZoomBy(_Glide.Advance(aTime));
    return !_Glide.IsOver(aTime);
}

} // namespace Orvex::Bikes::View::Components::Cameras
