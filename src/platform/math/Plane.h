#pragma once

#include <optional>

#include "platform/math/Ray.h"

namespace Orvex {

/// The points p for which dot(Normal, p) + Distance is zero.
struct Plane {
    Plane() = default;
    Plane(const Vector3& aNormal, const Vector3& aPoint)
        : Normal(Normalized(aNormal)), Distance(-glm::dot(Normal, aPoint)) {}

    /// Positive on the side that the normal points to.
    float GetDistanceToPoint(const Vector3& aPoint) const { return glm::dot(Normal, aPoint) + Distance; }

    Vector3 ClosestPoint(const Vector3& aPoint) const { return aPoint - Normal * GetDistanceToPoint(aPoint); }

    /// How far along the ray the plane is; none when the ray runs parallel to it or away from it.
    std::optional<float> Raycast(const Ray& aRay) const {
        const float approach = glm::dot(aRay.Direction, Normal);
        if (std::abs(approach) < 1e-6f)
            return std::nullopt;
        const float distance = -GetDistanceToPoint(aRay.Origin) / approach;
        return distance > 0 ? std::optional(distance) : std::nullopt;
    }

    Vector3 Normal{0, 1, 0};
    float Distance = 0;
};

} // namespace Orvex
