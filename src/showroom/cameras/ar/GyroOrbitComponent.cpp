/*
 * Turns sensor attitudes into camera rotations, relative to a heading fixed by Reset(), which
 * reads it from the pose and so must follow any turn of the pose made elsewhere.
 */
#include "showroom/cameras/ar/GyroOrbitComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

void GyroOrbitComponent::Reset() {
    if (!_Sensor.IsAvailable())
        return;
    _MinOneAttitude = _MinTwoAttitude = _Sensor.Attitude();

    // The sensor's world has z up, and at rest the device lies on its back, looking down.
    const Quaternion baseOrientation = FromEuler({90, 0, 0});
    const Vector3 looking = _MinOneAttitude * Vector3(0, 0, -1);
    // The device's own heading, taken out below so that its tilt remains: looking along the
    // sensor's y gives 0, along its -x 90 degrees.
    const Quaternion calibration = AngleAxis(glm::degrees(std::atan2(-looking.x, looking.y)), AXIS_FORWARD);
    const Vector3 heading = _Pose->Direction();
    _CameraBase = LookRotation({heading.x, 0, heading.z});
    _ReferenceRotation = glm::inverse(baseOrientation) * glm::inverse(calibration);
    Update();
}

void GyroOrbitComponent::OnEnable() {
    _MinOneAttitude = _MinTwoAttitude = _Sensor.Attitude();
}

void GyroOrbitComponent::Update() {
    if (!_Sensor.IsAvailable())
        return;
    const Quaternion attitude = _Sensor.Attitude();
    // The newest attitude weighs about 3/8, the one before 1/2 and the oldest 1/8, which damps
    // jitter for a slight lag.
    const Quaternion smooth =
        Nlerp(Nlerp(_MinTwoAttitude, _MinOneAttitude, 0.5f), Nlerp(_MinOneAttitude, attitude, 0.5f), 0.75f);
    const Quaternion rightHanded = _ReferenceRotation * smooth;
    // A quaternion and its negative turn alike, so this reverses turns about x and y and keeps
    // those about z, as mirroring the z axis does.
    _Pose->SetRotation(_CameraBase * Quaternion(-rightHanded.w, rightHanded.x, rightHanded.y, -rightHanded.z));
    _MinTwoAttitude = std::exchange(_MinOneAttitude, attitude);
}

} // namespace Orvex::Bikes::View::Components::Cameras
