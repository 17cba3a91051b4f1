/*
 * Converts between quaternions, Euler angles and directions, and blends or compares them.
 * FromEuler fixes the order of turns, and ToEuler and LookRotation must match it.
 */
#include "platform/math/Rotation.h"

namespace Orvex {

Quaternion AngleAxis(float aDegrees, const Vector3& aAxis) {
    return glm::angleAxis(glm::radians(aDegrees), Normalized(aAxis));
}

Quaternion FromEuler(const Vector3& aAngles) {
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return AngleAxis(aAngles.y, AXIS_UP) * AngleAxis(aAngles.x, AXIS_RIGHT) * AngleAxis(aAngles.z, AXIS_FORWARD);
}

Vector3 ToEuler(const Quaternion& aRotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(aRotation)));
    const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);

    glm::dvec3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, yaw and roll turn about the same line and forward has no
    // heading left, so yaw is read from the right axis and takes the whole turn.
    if (level < 1e-5)
        radians = {radians.x, std::atan2(-right.z, right.x), 0};

    // Rounding noise just below zero would otherwise come back as almost a full turn.
    const auto wrap = [](double aAngle) { return float(aAngle < -1e-4 ? aAngle + 360 : std::max(aAngle, 0.0)); };
    // For example, -90 wraps to 270, while -0.00005 becomes 0.
    const glm::dvec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quaternion LookRotation(const Vector3& aDirection) {
    const Vector3 d = Normalized(aDirection);
    return FromEuler(glm::degrees(Vector3(std::atan2(-d.y, std::hypot(d.x, d.z)), std::atan2(d.x, d.z), 0)));
}

Quaternion Nlerp(const Quaternion& aFrom, const Quaternion& aTo, float aFraction) {
    const float fraction = Clamp01(aFraction);
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would go the long way round.
    const Quaternion to = glm::dot(aFrom, aTo) < 0 ? -aTo : aTo;
    return glm::normalize(aFrom * (1 - fraction) + to * fraction);
}

float AngleBetween(const Vector3& aFrom, const Vector3& aTo) {
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine would
    // not.
    return glm::degrees(std::atan2(glm::length(glm::cross(aFrom, aTo)), glm::dot(aFrom, aTo)));
}

Vector3 DeltaAngles(const Vector3& aFrom, const Vector3& aTo) {
    return {DeltaAngle(aFrom.x, aTo.x), DeltaAngle(aFrom.y, aTo.y), DeltaAngle(aFrom.z, aTo.z)};
}

} // namespace Orvex
