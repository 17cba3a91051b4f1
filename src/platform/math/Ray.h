#pragma once

#include "platform/math/Math.h"

namespace Orvex {

/// A half-line. Its direction has unit length, or is zero when it was made from a zero vector.
struct Ray {
    Ray(const Vector3& aOrigin, const Vector3& aDirection) : Origin(aOrigin), Direction(Normalized(aDirection)) {}

    Vector3 GetPoint(float aDistance) const { return Origin + Direction * aDistance; }

    Vector3 Origin;
    Vector3 Direction;
};

} // namespace Orvex
