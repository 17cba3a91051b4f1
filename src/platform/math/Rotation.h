#pragma once

#include "platform/math/Math.h"

// Angles are degrees, in a left-handed frame with y up and z forward. Euler angles are (pitch, yaw, roll): a turn by
// roll about z, then by pitch about x, then by yaw about y, so a positive pitch looks down.

namespace Orvex {

inline const Vector3 AXIS_RIGHT{1, 0, 0};
inline const Vector3 AXIS_UP{0, 1, 0};
inline const Vector3 AXIS_FORWARD{0, 0, 1};
inline const Quaternion NO_ROTATION{1, 0, 0, 0};

Quaternion AngleAxis(float aDegrees, const Vector3& aAxis);
Quaternion FromEuler(const Vector3& aAngles);

/// The angles of a rotation, each in [0, 360). Looking straight up or down, the roll is 0.
Vector3 ToEuler(const Quaternion& aRotation);

/// The rotation without roll that looks along aDirection; no rotation for a zero vector.
Quaternion LookRotation(const Vector3& aDirection);

/// Normalised linear blend the shorter way round; the fraction is clamped to 0..1.
Quaternion Nlerp(const Quaternion& aFrom, const Quaternion& aTo, float aFraction);

/// The unsigned angle between two directions; 0 if either is zero.
float AngleBetween(const Vector3& aFrom, const Vector3& aTo);

/// The shortest signed turn per axis.
Vector3 DeltaAngles(const Vector3& aFrom, const Vector3& aTo);

} // namespace Orvex
