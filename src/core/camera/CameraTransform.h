#pragma once

#include "platform/math/Rotation.h"

#include <memory>

namespace Orvex {
class Camera;
}

namespace Orvex::Bikes::View::Components::Cameras {

/// A camera pose: an orbit round a target, a lens, and where the bike is placed. Angles are degrees.
/// Controllers share their live pose as a CameraPose and edit it in place. Every setter refuses not-a-number with a
/// warning and keeps the old value.
class CameraTransform {
public:
    const Vector3& Target() const { return _Target; }
    float Pitch() const { return _Pitch; }
    float Yaw() const { return _Yaw; }
    float Roll() const { return _Roll; }
    float TargetDistance() const { return _TargetDistance; }
    float Near() const { return _Near; }
    float Far() const { return _Far; }
    float FieldOfView() const { return _FieldOfView; }
    const Vector3& ObjectPosition() const { return _ObjectPosition; }
    const Quaternion& ObjectRotation() const { return _ObjectRotation; }

    void SetTarget(const Vector3& aTarget);
    void SetPitch(float aPitch);
    void SetYaw(float aYaw);
    void SetRoll(float aRoll);
    void SetTargetDistance(float aDistance);
    void SetNear(float aNear);
    void SetFar(float aFar);
    void SetFieldOfView(float aFieldOfView);
    void SetObjectPosition(const Vector3& aPosition);
    void SetObjectRotation(const Quaternion& aRotation);

    /// (pitch, yaw, roll). Setting them swings the camera round the target.
    Vector3 Angles() const { return {_Pitch, _Yaw, _Roll}; }
    void SetAngles(const Vector3& aAngles);

    /// Setting the position takes the target along.
    Vector3 Position() const { return _Target - Direction() * _TargetDistance; }
    void SetPosition(const Vector3& aPosition);

    /// Setting the rotation turns the camera where it stands, so the target moves.
    Quaternion Rotation() const { return FromEuler(Angles()); }
    void SetRotation(const Quaternion& aRotation);

    /// Setting the direction keeps the target, so the camera moves; the roll becomes 0.
    Vector3 Direction() const { return Rotation() * AXIS_FORWARD; }
    void SetDirection(const Vector3& aDirection);

    /// Turns the camera towards a point where it stands, and makes that point the target.
    void LookAt(const Vector3& aPoint);

    /// Where a point of the bike is once the bike is placed.
    Vector3 ObjectToWorld(const Vector3& aPoint) const { return _ObjectRotation * aPoint + _ObjectPosition; }
    Vector3 WorldToObject(const Vector3& aPoint) const {
        return glm::inverse(_ObjectRotation) * (aPoint - _ObjectPosition);
    }

    /// Sets all but the angles and the object rotation to a linear blend of two poses.
    void BlendPlacement(const CameraTransform& aFrom, const CameraTransform& aTo, float aFraction);

    void CopyFrom(const CameraTransform& aPose) { *this = aPose; }

    /// Takes the camera's place and lens; the target ends up TargetDistance in front of it.
    void CopyFrom(const Camera& aCamera);

    /// With the object transform the bike stays where the scene put it, and the camera moves the opposite way instead.
    void ApplyTo(Camera& aCamera, bool aIncludeObjectTransform) const;

    bool operator==(const CameraTransform&) const = default;

private:
    Vector3 _Target{0};
    float _Pitch = 0;
    float _Yaw = 0;
    float _Roll = 0;
    float _TargetDistance = 3;
    float _Near = 0.1f;
    float _Far = 1000;
    float _FieldOfView = 60;
    Vector3 _ObjectPosition{0};
    Quaternion _ObjectRotation{1, 0, 0, 0};
};

using CameraPose = std::shared_ptr<CameraTransform>;

} // namespace Orvex::Bikes::View::Components::Cameras
