/*
 * Describes a camera's pose by a target point, three angles and the distance to the target, so
 * that its position follows from these. The larger setters are built from the small ones, which
 * all store through Assign and so refuse NaN. Since a change of angle or target also moves the
 * position, the order of calls within the larger setters matters. CopyFrom and ApplyTo exchange
 * the pose with a real camera.
 */
#include "core/camera/CameraTransform.h"

#include "baselib/logging/DebugLogger.h"
#include "platform/render/Camera.h"

namespace Orvex::Bikes::View::Components::Cameras {

namespace {

bool HasNaN(float aValue) {
    return std::isnan(aValue);
}

bool HasNaN(const Vector3& aValue) {
    return glm::any(glm::isnan(aValue));
}

bool HasNaN(const Quaternion& aValue) {
    return glm::any(glm::isnan(aValue));
}

// A refused value leaves the old one in place and logs a warning. One NaN component refuses a
// whole vector or quaternion; infinities are let through.
template <class Value>
void Assign(Value& aField, const Value& aValue, const char* aName) {
    if (HasNaN(aValue))
        Vosk::StageLib::Utilities::Logging::DebugLogger::LogWarning(QString("Invalid value specified for ") + aName);
    else
        aField = aValue;
}

} // namespace

void CameraTransform::SetTarget(const Vector3& aTarget) {
    Assign(_Target, aTarget, "Target");
}

void CameraTransform::SetPitch(float aPitch) {
    Assign(_Pitch, aPitch, "Pitch");
}

void CameraTransform::SetYaw(float aYaw) {
    Assign(_Yaw, aYaw, "Yaw");
}

void CameraTransform::SetRoll(float aRoll) {
    Assign(_Roll, aRoll, "Roll");
}

void CameraTransform::SetTargetDistance(float aDistance) {
    Assign(_TargetDistance, aDistance, "TargetDistance");
}

void CameraTransform::SetNear(float aNear) {
    Assign(_Near, aNear, "Near");
}

void CameraTransform::SetFar(float aFar) {
    Assign(_Far, aFar, "Far");
}

void CameraTransform::SetFieldOfView(float aFieldOfView) {
    Assign(_FieldOfView, aFieldOfView, "FieldOfView");
}

void CameraTransform::SetObjectPosition(const Vector3& aPosition) {
    Assign(_ObjectPosition, aPosition, "ObjectPosition");
}

void CameraTransform::SetObjectRotation(const Quaternion& aRotation) {
    Assign(_ObjectRotation, aRotation, "ObjectRotation");
}

// Each angle is checked by itself, so a NaN pitch does not keep yaw and roll from changing.
void CameraTransform::SetAngles(const Vector3& aAngles) {
    SetPitch(aAngles.x);
    SetYaw(aAngles.y);
    SetRoll(aAngles.z);
}

// Moves the target and keeps angles and distance: for the origin, a direction of (0, 0, 1) and a
// distance of 5, the target becomes (0, 0, 5).
void CameraTransform::SetPosition(const Vector3& aPosition) {
    SetTarget(aPosition + Direction() * _TargetDistance);
}

void CameraTransform::SetRotation(const Quaternion& aRotation) {
    // Read first, because new angles swing the camera around its target. Putting it back
    // afterwards moves the target instead.
    const Vector3 position = Position();
    SetAngles(ToEuler(aRotation));
    SetPosition(position);
}

void CameraTransform::SetDirection(const Vector3& aDirection) {
    SetAngles(ToEuler(LookRotation(aDirection)));
}

void CameraTransform::LookAt(const Vector3& aPoint) {
    // Taken before the target changes, as that would shift Position(). With the camera at the
    // origin and the point at (0, 0, 10), the distance becomes 10 and the camera stays where it
    // was.
    const Vector3 toPoint = aPoint - Position();
    SetTarget(aPoint);
    SetDirection(toPoint);
    SetTargetDistance(glm::length(toPoint));
}

// Angles and object rotation are not blended and keep the values this object has. A fraction of
// 0.25 between distances 4 and 8 gives 5.
void CameraTransform::BlendPlacement(const CameraTransform& aFrom, const CameraTransform& aTo, float aFraction) {
    SetTarget(Lerp(aFrom._Target, aTo._Target, aFraction));
    SetTargetDistance(Lerp(aFrom._TargetDistance, aTo._TargetDistance, aFraction));
    SetNear(Lerp(aFrom._Near, aTo._Near, aFraction));
    SetFar(Lerp(aFrom._Far, aTo._Far, aFraction));
    SetFieldOfView(Lerp(aFrom._FieldOfView, aTo._FieldOfView, aFraction));
    SetObjectPosition(Lerp(aFrom._ObjectPosition, aTo._ObjectPosition, aFraction));
}

// The far plane and target distance are not read from the camera, so the target ends up at the old
// distance in front of it.
void CameraTransform::CopyFrom(const Camera& aCamera) {
    SetPosition(aCamera.Node().Position());
    SetRotation(aCamera.Node().Rotation());
    SetFieldOfView(aCamera.FieldOfView());
    SetNear(aCamera.NearClipPlane());
}

// With the object transform included, the pose is given as seen from the object: a camera turned
// exactly like the object gets no rotation. The far plane is not passed on.
void CameraTransform::ApplyTo(Camera& aCamera, bool aIncludeObjectTransform) const {
    Node3D& node = aCamera.Node();
    node.SetPosition(aIncludeObjectTransform ? WorldToObject(Position()) : Position());
    node.SetRotation(aIncludeObjectTransform ? glm::inverse(_ObjectRotation) * Rotation() : Rotation());
    aCamera.SetFieldOfView(_FieldOfView);
    aCamera.SetNearClipPlane(_Near);
}

} // namespace Orvex::Bikes::View::Components::Cameras
