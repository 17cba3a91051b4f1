#pragma once

#include <array>
#include <optional>

#include "platform/math/Ray.h"

namespace Orvex {

/// An axis-aligned box.
struct Bounds {
    Vector3 Extents() const { return Size / 2.0f; }
    Vector3 Min() const { return Center - Extents(); }
    Vector3 Max() const { return Center + Extents(); }
    std::array<Vector3, 8> Corners() const;

    /// The point of the box nearest to aPoint; aPoint itself when it is inside.
    Vector3 ClosestPoint(const Vector3& aPoint) const { return glm::clamp(aPoint, Min(), Max()); }

    /// How far along the ray the box begins (0 from inside); none when the ray misses it.
    std::optional<float> Raycast(const Ray& aRay) const;

    /// False when the whole box lies beyond one of the six planes of the view that aBoxToClip projects into.
    bool IntersectsFrustum(const Matrix4& aBoxToClip) const;

    bool operator==(const Bounds&) const = default;

    Vector3 Center{0};
    Vector3 Size{0};
};

} // namespace Orvex
