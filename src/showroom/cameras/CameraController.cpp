/*
 * Hands one shared pose and one bounding box to all components and enables or disables them with
 * the controller.
 */
#include "showroom/cameras/CameraController.h"

namespace Orvex::Bikes::View::Components::Cameras {

void CameraController::SetCameraTransform(CameraPose aPose) {
    if (!aPose || aPose == _Pose)
        return;
    _Pose = std::move(aPose);
    // Comes before the hand-over, as a component resets on a new pose and would otherwise start
    // from an unprepared one.
    PreparePose();
    for (CameraComponent* component : _Components)
        component->SetCameraTransform(_Pose);
}

void CameraController::SetBounds(const Orvex::Bounds& aBounds) {
    _Bounds = aBounds;
    for (CameraComponent* component : _Components)
        component->SetBounds(aBounds);
}

void CameraController::UpdateActivation() {
    for (CameraComponent* component : _Components)
        component->SetEnabled(IsActiveAndEnabled() && IsWanted(*component));
}

void CameraController::OnDestroy() {
    // The list is emptied first, so that UpdateActivation can't reach a destroyed component
    // through it.
    for (CameraComponent* component : std::exchange(_Components, {}))
        component->Destroy();
}

} // namespace Orvex::Bikes::View::Components::Cameras
