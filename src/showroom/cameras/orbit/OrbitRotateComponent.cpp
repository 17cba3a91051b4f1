/*
 * Connects one-finger drags to the camera pose through the orbit motion. Each gesture starts from
 * the pose's own angles, Track writes the smoothed ones back, and Coast writes the planned ones
 * until both axes have finished.
 */
#include "showroom/cameras/orbit/OrbitRotateComponent.h"

#include "showroom/cameras/CameraUIBlockerComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

void OrbitRotateComponent::OnEnable() {
    InputController& input = InputController::Instance();
    Listen(input.BeginDrag, input.Drag, input.EndDrag);
}

bool OrbitRotateComponent::Begin(const MonoTouchEventArgs& aEvent) {
    if (ReviewTool::View::Components::CameraUIBlockerComponent::Blocks(aEvent.Position))
        return false;
    _Motion.StartAt(_Pose->Yaw(), _Pose->Pitch());
    return true;
}

// Smooth has to come first, as the angles read here are its result; the speed is measured last,
// from the pitch the pose then reports.
void OrbitRotateComponent::Track() {
    _Motion.Smooth();
    _Pose->SetYaw(Repeat(_Motion.Yaw(), 360));
    _Pose->SetPitch(_Motion.Pitch());
    _Motion.MeasureSpeed(_Pose->Pitch());
}

void OrbitRotateComponent::Release(const MonoTouchEventArgs* aEvent) {
    if (_Motion.Release(_Pose->Pitch(), _Pose->FieldOfView()))
        StartCoasting();
    if (aEvent)
        OnGesture(*aEvent, END_ROTATE);
}

bool OrbitRotateComponent::Coast(float aTime) {
    const Vector2 angles = _Motion.CoastingAt(aTime);
    _Pose->SetYaw(angles.x);
    _Pose->SetPitch(angles.y);
    return !_Motion.IsOver(aTime);
}

// Starting afresh clears the measured speed, so the release can only bring a pitch outside its
// limits back. The null event keeps OnGesture from being raised.
void OrbitRotateComponent::Settle() {
    _Motion.StartAt(_Pose->Yaw(), _Pose->Pitch());
    Release(nullptr);
}

} // namespace Orvex::Bikes::View::Components::Cameras
