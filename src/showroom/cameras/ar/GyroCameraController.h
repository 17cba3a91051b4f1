#pragma once

#include "platform/render/Camera.h"
#include "showroom/cameras/CameraController.h"

namespace Orvex::Bikes::View::Components::Cameras {

class GyroOrbitComponent;

/// AR without a marker: the device's attitude turns the camera, and gestures move, turn and approach the bike.
class GyroCameraController : public CameraController {
public:
    static constexpr float DEFAULT_FLOOR_CAMERA_HEIGHT = 1.5f;

    /// The pose takes its field of view from this camera.
    Camera* VideoBackgroundCamera() const { return _VideoBackgroundCamera; }
    void SetVideoBackgroundCamera(Camera* aCamera);

    /// Stands the camera at eye height, on its present side of the bike, looking at the bike.
    void Center();

protected:
    void Awake() override;
    void Update() override { PreparePose(); }
    void PreparePose() override;

private:
    void LookAt(const Vector3& aPoint);

    QPointer<Camera> _VideoBackgroundCamera;
    GyroOrbitComponent* _OrbitComponent = nullptr;
};

} // namespace Orvex::Bikes::View::Components::Cameras
