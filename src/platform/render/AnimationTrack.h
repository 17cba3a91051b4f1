#pragma once

#include <vector>

#include "platform/math/Math.h"

namespace Orvex {

/// The key frames of one property of one node.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };
    enum class Interpolation { Step, Linear, CubicSpline };

    /// The value at aTime, held before the first key and after the last. A rotation is (x, y, z, w).
    Vector4 Sample(float aTime) const;

    /// Which of the animator's nodes it moves.
    size_t Node = 0;
    Property Target = Property::Position;
    Interpolation Blend = Interpolation::Linear;
    /// Ascending, and never empty.
    std::vector<float> Times;
    /// One per key; for a spline three: the tangent in, the value, the tangent out.
    std::vector<Vector4> Values;
};

using AnimationClip = std::vector<AnimationTrack>;

inline Quaternion ToQuaternion(const Vector4& aXyzw) {
    return glm::normalize(Quaternion(aXyzw.w, aXyzw.x, aXyzw.y, aXyzw.z));
}

} // namespace Orvex
