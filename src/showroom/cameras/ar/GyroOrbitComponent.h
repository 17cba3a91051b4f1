#pragma once

#include "platform/tracking/AttitudeSensor.h"
#include "showroom/cameras/CameraComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// Turns the camera as the user turns the device. Without a sensor it does nothing.
class GyroOrbitComponent : public CameraComponent {
public:
    /// The way the device points now becomes the pose's heading.
    void Reset() override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    AttitudeSensor _Sensor;
    Quaternion _MinOneAttitude = NO_ROTATION;
    Quaternion _MinTwoAttitude = NO_ROTATION;
    Quaternion _CameraBase = NO_ROTATION;
    Quaternion _ReferenceRotation = NO_ROTATION;
};

} // namespace Orvex::Bikes::View::Components::Cameras
