#pragma once

#include "platform/render/Camera.h"

namespace Orvex::Bikes::View::Components::ViewController {

/// Reports when the camera of its object starts to turn, and when it has come to rest.
class DetectCameraMovementComponent : public Behaviour {
public:
    /// Degrees per second.
    static constexpr float CAMERA_STEADY_MAX_ROTATE_RATE = 10;
    /// Seconds.
    static constexpr float CAMERA_STEADY_DELAY = 0.25f;

    bool IsCameraSteady() const { return _IsCameraSteady; }

    float CameraSteadyDelay = CAMERA_STEADY_DELAY;
    Event<> CameraMoving;
    Event<> CameraSteady;

protected:
    void OnEnable() override { _PreviousRotation.reset(); }
    void Update() override;

private:
    void Measure(const Quaternion& aTurn);
    void SetIsCameraSteady(bool aIsSteady);

    bool _IsCameraSteady = true;
    double _LastCameraMoveTime = 0;
    float _SmoothRotationRate = 0;
    std::optional<Quaternion> _PreviousRotation;
};

} // namespace Orvex::Bikes::View::Components::ViewController
