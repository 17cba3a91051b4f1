/*
 * Turns the change of rotation between frames into a smoothed rate. At the maximum rate or above
 * the camera counts as moving; it is steady again once the rate has stayed below for
 * CameraSteadyDelay.
 */
#include "showroom/rendering/DetectCameraMovementComponent.h"

namespace Orvex::Bikes::View::Components::ViewController {

void DetectCameraMovementComponent::Update() {
    const auto* camera = GetComponent<Camera>();
    if (!camera || Time::Delta() <= 0)
        return;
    const Quaternion rotation = camera->Node().Rotation();
    // The first frame after enabling has nothing to compare with, so the state starts afresh
    // without an event.
    if (const auto previous = std::exchange(_PreviousRotation, rotation)) {
        Measure(rotation * glm::inverse(*previous));
    } else {
        _SmoothRotationRate = 0;
        _IsCameraSteady = true;
    }
}

void DetectCameraMovementComponent::Measure(const Quaternion& aTurn) {
    // A quaternion and its negative are the same turn; the absolute w picks the shorter way round.
    const float angle =
        glm::degrees(2 * std::atan2(glm::length(Vector3(aTurn.x, aTurn.y, aTurn.z)), std::abs(aTurn.w)));
    // At 0.02 s a frame the rate moves 8% towards the new value: a steady 50 degrees per second
    // gives 4, 7.7, then 11, and counts as moving in the third frame.
    _SmoothRotationRate = Lerp(_SmoothRotationRate, angle / Time::Delta(), Time::Delta() * 4);
    if (_SmoothRotationRate >= CAMERA_STEADY_MAX_ROTATE_RATE) {
        _LastCameraMoveTime = Time::Now();
        SetIsCameraSteady(false);
    } else if (Time::Now() - _LastCameraMoveTime >= CameraSteadyDelay) {
        SetIsCameraSteady(true);
    }
}

void DetectCameraMovementComponent::SetIsCameraSteady(bool aIsSteady) {
    if (std::exchange(_IsCameraSteady, aIsSteady) != aIsSteady)
        aIsSteady ? CameraSteady() : CameraMoving();
}

} // namespace Orvex::Bikes::View::Components::ViewController
