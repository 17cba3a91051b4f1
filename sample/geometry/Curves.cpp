/*
 * Computes points along curves: splines through knots, rounded bends, mirrored paths and arcs.
 * SplinePoint does the spline work for one position, taking a tangent for each end of the span
 * from Heading, and Spline samples it evenly. The functions keep no state and return new paths.
 */
#include "sample/geometry/Curves.h"

#include <algorithm>
#include <optional>

namespace Orvex::Sample::Geometry {
namespace {

// How far the two sides of a corner lean towards each other, so that faces between creases are not dead flat.
constexpr float CROWN = 0.22f;

Vec3 MirrorImage(Vec3 aPoint) {
    return AtDepth(aPoint, -aPoint.z);
}

// The direction at knot aKnot on the way to its neighbour aTowards; none at a free end.
std::optional<Vec3> Heading(const Path& aKnots, int aKnot, int aTowards, bool aIsCorner) {
    // The neighbour on the other side: from knot 3 towards 4 this is 2, and towards 2 it is 4.
    const int before = 2 * aKnot - aTowards;
    const bool isEnd = before < 0 || before >= std::ssize(aKnots);
    // An end gets a heading only if it lies on the plane z = 0 and its neighbour does not, since a
    // neighbour on the plane coincides with its own mirror image and gives no direction.
    if (isEnd && (aIsCorner || std::abs(aKnots[aKnot].z) > 0.01f || aKnots[aTowards].z == 0))
        return std::nullopt;
    const Vec3 through = Direction(aKnots[aTowards] - (isEnd ? MirrorImage(aKnots[aTowards]) : aKnots[before]));
    return aIsCorner ? glm::mix(Direction(aKnots[aTowards] - aKnots[aKnot]), through, CROWN) : through;
}

} // namespace

Vec3 SplinePoint(const Path& aKnots, float aPosition, const std::set<int>& aCorners) {
    // The clamp lets the last knot belong to the span before it: with 4 knots, position 3 is span
    // 2 at t = 1.
    const int span = std::clamp(static_cast<int>(aPosition), 0, static_cast<int>(aKnots.size()) - 2);
    const Vec3 from = aKnots[span];
    const Vec3 to = aKnots[span + 1];
    const Vec3 chord = Direction(to - from);
    const auto leaving = Heading(aKnots, span, span + 1, aCorners.contains(span));
    // This heading points back along the span, hence the sign changes below.
    const auto returning = Heading(aKnots, span + 1, span, aCorners.contains(span + 1));
    // A free end takes 1.5 chords less half the tangent at the other end. With both ends free that
    // leaves the chord itself, so the span is straight.
    const Vec3 start = leaving.value_or(1.5f * chord + 0.5f * returning.value_or(-chord));
    const Vec3 end = -returning.value_or(-1.5f * chord + 0.5f * leaving.value_or(chord));
    const float length = glm::distance(from, to);
    const float t = aPosition - span;
    // Cubic Hermite form. The tangent term vanishes at t = 0 and t = 1, so the curve meets its
    // knots exactly.
    return from + (to - from) * (t * t * (3 - 2 * t)) + (start * (1 - t) - end * t) * (length * t * (1 - t));
}

Path Spline(const Path& aKnots, int aStepsPerSpan) {
    const int last = static_cast<int>(aKnots.size()) - 1;
    Path path;
    for (int i = 0; i <= last * aStepsPerSpan; ++i)
        path.push_back(SplinePoint(aKnots, static_cast<float>(i) / aStepsPerSpan, {0, last}));
    return path;
}

Path Bent(const Path& aCorners, float aReach) {
    const int steps = aReach > 60 ? 8 : 5;
    Path path{aCorners.front()};
    for (std::size_t i = 1; i + 1 < aCorners.size(); ++i) {
        const Vec3 corner = aCorners[i];
        const auto towards = [&](Vec3 aOther) {
            // The cap keeps the bends at both ends of a run apart: a reach of 6 on a run of 10 is
            // cut to 4.8.
            return glm::mix(corner, aOther, std::min(0.48f, aReach / glm::distance(corner, aOther)));
        };
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            path.push_back(glm::mix(glm::mix(towards(aCorners[i - 1]), corner, t),
                                    glm::mix(corner, towards(aCorners[i + 1]), t), t));
        }
    }
    path.push_back(aCorners.back());
    return path;
}

Path Symmetric(const Path& aHalf) {
    Path path = aHalf;
    std::transform(aHalf.rbegin(), aHalf.rend(), std::back_inserter(path), MirrorImage);
    return path;
}

Outline Arc(float aRadius, float aFrom, float aTo, int aSteps) {
    Outline arc;
    for (int i = 0; i <= aSteps; ++i)
        arc.push_back(Polar(aRadius, glm::mix(aFrom, aTo, static_cast<float>(i) / aSteps)));
    return arc;
}

} // namespace Orvex::Sample::Geometry
