/*
 * Converts a two-finger drag into camera movement along the floor, which may run on after the
 * release. Move() sums up what the fingers did, and Track() samples that sum for the speed that
 * Release() and Coast() use.
 */
#include "showroom/cameras/ar/ObjectMoveComponent.h"

#include "platform/render/Camera.h"
#include "showroom/cameras/CameraUtils.h"

namespace Orvex::Bikes::View::Components::Cameras {

void ObjectMoveComponent::OnEnable() {
    InputController& input = InputController::Instance();
    Listen(input.BeginTwoFingerDrag, input.TwoFingerDrag, input.EndTwoFingerDrag, AHEAD_OF_OTHERS);
}

bool ObjectMoveComponent::Begin(const MonoTouchEventArgs&) {
    // The sum runs on from drag to drag; measuring starts at its present value.
    _Speed.Start(_Moved);
    return true;
}

void ObjectMoveComponent::Move(const MonoTouchEventArgs& aEvent) {
    const Plane floor;
    const Camera& camera = InteractionCamera();
    const Vector3 grabbed = floor.ClosestPoint(camera.ScreenToWorldPoint({aEvent.Position, DistanceToBike()}));

    // Seen at a flat angle, the floor itself would turn a small drag into a huge move.
    const Plane dragPlane = CameraUtils::GetProjectionPlane(grabbed, floor.Normal, camera, camera.FieldOfView());
    // Both rays start at the present position, so movement of the device between two events does
    // not count as dragging.
    const Ray before(_Pose->Position(), DirectionUnder(aEvent.Position - aEvent.Delta));
    const Ray now(_Pose->Position(), DirectionUnder(aEvent.Position));
    const auto hitBefore = dragPlane.Raycast(before), hitNow = dragPlane.Raycast(now);
    if (!hitBefore || !hitNow)
        return;

    // Before minus now: fingers going from x 1 to 1.2 shift the camera by -0.2, so the bike seems
    // to follow them. Flattening a difference as if it were a point relies on the floor passing
    // through the origin.
    const Vector3 move = floor.ClosestPoint(before.GetPoint(*hitBefore) - now.GetPoint(*hitNow));
    _Pose->SetPosition(_Pose->Position() + move);
    _Moved += move;
}

void ObjectMoveComponent::Release(const MonoTouchEventArgs*) {
    if (_Glide.Start(glm::length(_Speed.Speed()), ViewHeightAt(DistanceToBike())))
        StartCoasting();
}

bool ObjectMoveComponent::Coast(float aTime) {
    // Adding a step to the present position, instead of setting an absolute one, keeps what device
    // tracking adds meanwhile.
    _Pose->SetPosition(_Pose->Position() + Normalized(_Speed.Speed()) * _Glide.Advance(aTime));
    return !_Glide.IsOver(aTime);
}

} // namespace Orvex::Bikes::View::Components::Cameras
