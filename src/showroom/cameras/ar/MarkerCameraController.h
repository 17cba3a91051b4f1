#pragma once

#include "platform/render/Camera.h"
#include "showroom/cameras/CameraController.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// AR on an image marker: the pose follows the tracked camera, and gestures move and turn the bike on the floor.
class MarkerCameraController : public CameraController {
public:
    Camera* TrackedCamera() const { return _TrackedCamera; }
    void SetTrackedCamera(Camera* aCamera);

protected:
    void Awake() override;
    void Update() override;
    void PreparePose() override;

private:
    QPointer<Camera> _TrackedCamera;
    Vector3 _PreviousTrackedCameraPosition{0};
};

} // namespace Orvex::Bikes::View::Components::Cameras
