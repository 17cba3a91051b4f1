/*
 * Runs an AR view in which the device sets the direction of sight and gestures change the rest.
 * Awake() adds the parts and has to run before LookAt(), which resets the orbit part. The field of
 * view is copied from the background camera on each update, so both keep the same perspective.
 */
#include "showroom/cameras/ar/GyroCameraController.h"

#include "showroom/cameras/CameraUtils.h"
#include "showroom/cameras/ar/GyroOrbitComponent.h"
#include "showroom/cameras/ar/GyroZoomComponent.h"
#include "showroom/cameras/ar/ObjectMoveComponent.h"
#include "showroom/cameras/ar/ObjectRotateComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

void GyroCameraController::SetVideoBackgroundCamera(Camera* aCamera) {
    _VideoBackgroundCamera = aCamera;
    PreparePose();
}

void GyroCameraController::Center() {
    constexpr float LEAST_SLOPE = 0.001f;
    const Vector3 centre = _Pose->ObjectToWorld(Bounds().Center);
    // The heading now runs from the present position to the bike. With a sensor, the pitch is the
    // device's own, so its tilt decides the distance worked out below.
    LookAt(centre);

    const float halfHeight = Bounds().Extents().y;
    // With a half height and a centre of 0.6, the target is at 0.6 and the camera at 1.5; with 2
    // for both, they are at 0 and 2.
    const float targetHeight = std::max(0.0f, std::min(centre.y, DEFAULT_FLOOR_CAMERA_HEIGHT - halfHeight));
    const float cameraHeight = std::max(DEFAULT_FLOOR_CAMERA_HEIGHT, halfHeight + targetHeight);

    // Back along the line of sight to eye height; a line that never gets there stands the camera at the far limit.
    const Vector3 back = -_Pose->Direction();
    const Vector3 level(back.x, 0, back.z);
    const float diagonal = glm::length(Bounds().Size);
    const float farthest = std::max(2 * diagonal, 3.75f);
    const float alongSight =
        back.y < LEAST_SLOPE ? INFINITY : glm::length(level) * (cameraHeight - targetHeight) / back.y;
    const float distance =
        alongSight > farthest ? farthest : std::max(alongSight, 0.75f * diagonal * glm::length(level));

    _Pose->SetPosition(Vector3(centre.x, cameraHeight, centre.z) + Normalized(level) * distance);
    LookAt({centre.x, targetHeight, centre.z});
}

void GyroCameraController::Awake() {
    _OrbitComponent = AddPart<GyroOrbitComponent>();
    AddPart<ObjectMoveComponent>();
    AddPart<ObjectRotateComponent>();
    AddPart<GyroZoomComponent>();
}

void GyroCameraController::PreparePose() {
    if (_VideoBackgroundCamera)
        _Pose->SetFieldOfView(
            CameraUtils::CalculateFovFromProjectionMatrix(_VideoBackgroundCamera->ProjectionMatrix()));
}

// With a sensor, only the heading of this turn lasts: the reset ties the device's direction to it
// and takes the pitch from the device.
void GyroCameraController::LookAt(const Vector3& aPoint) {
    _Pose->LookAt(aPoint);
    _OrbitComponent->Reset();
}

} // namespace Orvex::Bikes::View::Components::Cameras
