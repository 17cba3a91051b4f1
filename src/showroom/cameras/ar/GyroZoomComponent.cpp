/*
 * Moves the camera along the line to the pinched point of the bike, in steps that grow with the
 * distance. ZoomBy() asks PinchedPoint() for the goal anew at each step, then brakes the step near
 * the limits.
 */
#include "showroom/cameras/ar/GyroZoomComponent.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace Orvex::Bikes::View::Components::Cameras {

namespace {

constexpr float ZOOM_SPEED = 2;
constexpr float MAX_RAY_LENGTH = 1000;

} // namespace

float GyroZoomComponent::MaxTargetDistance() const {
    return std::max(10.0f, FittingDistance(20));
}

Vector3 GyroZoomComponent::ClosestPointWithinBoundsTo(const Vector3& aPoint) const {
    return _Pose->ObjectToWorld(_Bounds.ClosestPoint(_Pose->WorldToObject(aPoint)));
}

void GyroZoomComponent::Awake() {
    LayerMask = InteractionCamera().CullingMask();
}

void GyroZoomComponent::OnEnable() {
    InputController& input = InputController::Instance();
    Listen(input.BeginPinch, input.Pinch, input.EndPinch, AHEAD_OF_OTHERS);
}

// The box is tested in the bike's own space; the direction is merely rotated, so the hit distance
// is used on the world ray too. On a miss, the point at the bike's distance is pulled to the box,
// so a pinch beside the bike still aims at it.
Vector3 GyroZoomComponent::PinchedPoint() const {
    const Ray ray(_Pose->Position(), DirectionUnder(_ZoomPosition));
    const auto hit =
        _Bounds.Raycast({_Pose->WorldToObject(ray.Origin), glm::inverse(_Pose->ObjectRotation()) * ray.Direction});
    const bool isHit = (LayerMask & MaskOf(Layer::Bike)) && hit && *hit > 0 && *hit <= MAX_RAY_LENGTH;
    return ClosestPointWithinBoundsTo(ray.GetPoint(isHit ? *hit : DistanceToBike()));
}

void GyroZoomComponent::ZoomBy(float aPixels) {
    const Vector3 position = _Pose->Position();
    const Vector3 toPoint = PinchedPoint() - position;
    const Vector3 direction = Normalized(toPoint);
    // A pinch of half the screen height moves the camera by one view height at the point, before
    // braking. The least distance keeps the steps from dying away close up.
    float perPixel = ViewHeightAt(std::max(glm::length(toPoint), MIN_TARGET_DISTANCE)) * ZOOM_SPEED / Screen::Size().y;
    // A negative amount backs away from the point, so the far limit brakes it.
    if (aPixels < 0) {
        perPixel *= FarSlowDown(DistanceToBike(), MaxTargetDistance());
    } else if (direction.y < 0) {
        // The steeper the camera looks down, the higher above the floor it comes to a stop.
        const float upperBike = BikeCentre().y + std::max(_Bounds.Size.y, 1.0f) / 4;
        const float lowestHeight = upperBike * std::sin(glm::radians(_Pose->Pitch()));
        // The height left, divided by the slope, is the way left along the path: from 1.5 down to
        // 0.9 at a slope of -0.6 it is 1.
        perPixel *= NearSlowDown((lowestHeight - position.y) / direction.y);
    }
    _Pose->SetPosition(position + direction * perPixel * aPixels);
}

} // namespace Orvex::Bikes::View::Components::Cameras
