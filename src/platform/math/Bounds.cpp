/*
 * Computes a box's corners and tests the box against a ray and a view frustum, deriving everything
 * from its centre and size.
 */
#include "platform/math/Bounds.h"

#include <limits>

namespace Orvex {

std::array<Vector3, 8> Bounds::Corners() const {
    std::array<Vector3, 8> corners;
    // The bits of i choose the side per axis: 5 is binary 101, giving maximum x, minimum y and
    // maximum z.
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = Min() + Size * Vector3(i & 1, (i >> 1) & 1, (i >> 2) & 1);
    return corners;
}

std::optional<float> Bounds::Raycast(const Ray& aRay) const {
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = Min()[axis] - aRay.Origin[axis];
        const float toMax = Max()[axis] - aRay.Origin[axis];
        const float step = aRay.Direction[axis];
        // A ray parallel to this pair of faces hits only if it starts between them; dividing by
        // zero is avoided.
        if (step == 0) {
            if (toMin > 0 || toMax < 0)
                return std::nullopt;
            continue;
        }
        enter = std::max(enter, std::min(toMin / step, toMax / step));
        leave = std::min(leave, std::max(toMin / step, toMax / step));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

bool Bounds::IntersectsFrustum(const Matrix4& aBoxToClip) const {
    const auto corners = Corners();
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto isBeyond = [&](const Vector3& aCorner) {
                // Comparing with w instead of dividing by it keeps corners behind the eye on the
                // correct side.
                const Vector4 clip = aBoxToClip * Vector4(aCorner, 1);
                return side * clip[axis] > clip.w;
            };
            if (std::ranges::all_of(corners, isBeyond))
                return false;
        }
    }
    // A box outside the view near an edge can still end here, if no single plane has all its
    // corners beyond it.
    return true;
}

} // namespace Orvex
