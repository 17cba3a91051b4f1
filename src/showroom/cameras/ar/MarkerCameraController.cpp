/*
 * Carries the tracked camera's movement over to the pose as differences, while its rotation and
 * field of view are copied outright.
 */
#include "showroom/cameras/ar/MarkerCameraController.h"

#include "showroom/cameras/CameraUtils.h"
#include "showroom/cameras/ar/ObjectMoveComponent.h"
#include "showroom/cameras/ar/ObjectRotateComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

void MarkerCameraController::SetTrackedCamera(Camera* aCamera) {
    // Setting the same camera again must not realign the pose, which would lose what the fingers
    // have moved.
    if (std::exchange(_TrackedCamera, aCamera) != aCamera)
        PreparePose();
}

void MarkerCameraController::Awake() {
    AddPart<ObjectMoveComponent>();
    AddPart<ObjectRotateComponent>();
}

void MarkerCameraController::Update() {
    if (!_TrackedCamera)
        return;
    // Only the camera's motion is followed, so that what the fingers have moved stays.
    const Node3D& tracked = _TrackedCamera->Node();
    // With the pose at 5 and the tracked camera going from 3 to 3.1, the pose goes to 5.1.
    _Pose->SetPosition(_Pose->Position() + tracked.Position() - _PreviousTrackedCameraPosition);
    _Pose->SetRotation(tracked.Rotation());
    _Pose->SetFieldOfView(CameraUtils::CalculateFovFromProjectionMatrix(_TrackedCamera->ProjectionMatrix()));
    _PreviousTrackedCameraPosition = tracked.Position();
}

void MarkerCameraController::PreparePose() {
    // Taking the pose's own position as the previous one makes the difference in Update() land the
    // pose exactly on the tracked camera.
    _PreviousTrackedCameraPosition = _Pose->Position();
    Update();
}

} // namespace Orvex::Bikes::View::Components::Cameras
