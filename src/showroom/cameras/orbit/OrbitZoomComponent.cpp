/*
 * Converts pinch pixels into a change of target distance, scaled to the view and damped near the
 * limits. Finger tracking and coasting come from the base class, which calls ZoomBy for both.
 */
#include "showroom/cameras/orbit/OrbitZoomComponent.h"

#include "platform/device/Screen.h"
#include "showroom/cameras/CameraUIBlockerComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

using ReviewTool::View::Components::CameraUIBlockerComponent;

namespace {

constexpr float ZOOM_SPEED = 3;
constexpr float MARGIN = 1.25f;

} // namespace

float OrbitZoomComponent::MinTargetDistance() const {
    return glm::length(_Bounds.Extents()) * MARGIN;
}

float OrbitZoomComponent::MaxTargetDistance() const {
    return std::max(2.0f, FittingDistance(MARGIN));
}

void OrbitZoomComponent::OnEnable() {
    InputController& input = InputController::Instance();
    Listen(input.BeginPinch, input.Pinch, input.EndPinch);
}

// One blocked finger is enough to refuse the pinch, and the base state is then left untouched.
bool OrbitZoomComponent::Begin(const MultiTouchEventArgs& aEvent) {
    return !CameraUIBlockerComponent::Blocks(aEvent.Position1) && !CameraUIBlockerComponent::Blocks(aEvent.Position2) &&
           PinchComponent::Begin(aEvent);
}

void OrbitZoomComponent::ZoomBy(float aPixels) {
    const float distance = _Pose->TargetDistance();
    const float nearest = MinTargetDistance();
    // A camera already beyond the maximum is not pulled in: at 12 with a maximum of 10 this is 12,
    // and the slow-down of 0 stops it from going farther.
    const float farthest = std::max(distance, MaxTargetDistance());
    // World units per pixel at the target, times the zoom speed; the distance is raised to the
    // minimum first.
    const float perPixel = ViewHeightAt(std::max(distance, nearest)) * ZOOM_SPEED / Screen::Size().y;
    const float slowDown = aPixels < 0 ? FarSlowDown(distance, farthest) : NearSlowDown(distance);
    // Spreading fingers give positive pixels and so shorten the distance. The minimum is applied
    // last and wins if the limits ever cross.
    _Pose->SetTargetDistance(std::max(nearest, std::min(distance - perPixel * slowDown * aPixels, farthest)));
}

} // namespace Orvex::Bikes::View::Components::Cameras
