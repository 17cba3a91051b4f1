/*
 * Builds solids by laying out rings of points, letting Stitch join them and Smoothed derive the
 * normals. Lathe turns a profile, Sweep carries a section along a path for Tube and Beam, and Slab
 * stacks inset contours and closes them with Face. Rod, Ring, Coil and Box prepare their input for
 * one of these. All rings of a solid must have equally many points, and outlines must run
 * anticlockwise for the faces to point outwards, so Lathe and Slab reverse those that don't.
 */
#include "sample/geometry/Solids.h"

#include "sample/geometry/Curves.h"

#include <algorithm>

namespace Orvex::Sample::Geometry {
namespace {

constexpr float LONGEST_EDGE = 55;

// A length of 120 gives 3 pieces of 40. Zero or negative lengths, which Contour can pass for short
// sides, still give one piece.
int PiecesOf(float aLength) {
    return std::max(1, static_cast<int>(std::ceil(aLength / LONGEST_EDGE)));
}

template <typename Point>
std::vector<Point> Divided(const std::vector<Point>& aPoints) {
    std::vector<Point> result{aPoints.front()};
    for (std::size_t i = 1; i < aPoints.size(); ++i) {
        const int pieces = PiecesOf(glm::distance(aPoints[i - 1], aPoints[i]));
        for (int piece = 1; piece <= pieces; ++piece)
            result.push_back(glm::mix(aPoints[i - 1], aPoints[i], static_cast<float>(piece) / pieces));
    }
    return result;
}

Outline Circle(float aRadius, int aSegments) {
    Outline circle = Arc(aRadius, 0, 360, aSegments);
    circle.pop_back();
    return circle;
}

float Cross(Vec2 aLeft, Vec2 aRight) {
    return aLeft.x * aRight.y - aLeft.y * aRight.x;
}

// Carries anticlockwise sections along a path without twisting them, and closes both ends.
Mesh Sweep(const Path& aPath, const std::function<Outline(std::size_t)>& aSectionAt, Vec3 aSide, MaterialId aMaterial) {
    std::vector<Path> rings;
    for (std::size_t i = 0; i < aPath.size(); ++i) {
        // The mean of the directions to the next and from the previous point. At either end of the
        // path one of the two is zero, so the other decides alone.
        const Vec3 ahead = Direction(Direction(aPath[std::min(i + 1, aPath.size() - 1)] - aPath[i]) +
                                     Direction(aPath[i] - aPath[i == 0 ? 0 : i - 1]));
        const Vec3 up = Direction(glm::cross(ahead, aSide));
        // The corrected side is carried over to the next point, so the frame turns only as far as
        // the path bends. The side given at first must not run parallel to the path.
        aSide = glm::cross(up, ahead);
        Path& ring = rings.emplace_back();
        for (const Vec2 point : aSectionAt(i))
            ring.push_back(aPath[i] + aSide * point.x + up * point.y);
    }
    const std::size_t count = rings.front().size();
    // A ring shrunk to a single point at each end closes the solid with a fan of triangles.
    rings.insert(rings.begin(), Path(count, aPath.front()));
    rings.push_back(Path(count, aPath.back()));
    // The faces of a six-sided tube meet at 60 degrees and those of an eight-sided one at 45, so
    // both limits keep the tube round while its ends, at 90, stay sharp.
    return Stitch(rings, aMaterial, true).Smoothed(count < 8 ? 75 : 50);
}

// The anticlockwise outline moved inwards, its corners rounded. The number of points does not depend on aInset.
Outline Contour(const Outline& aOutline, float aInset, float aCornerReach) {
    const std::size_t count = aOutline.size();
    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        // Each corner moves along the sum of the two sides' inward normals. At a square corner
        // with directions (1, 0) and (0, 1) the shift is (-1, 1) times the inset. The floor of 0.3
        // holds back spikes at sharp corners. Neighbouring points must differ, or a side has no
        // direction.
        const Vec2 in = glm::normalize(aOutline[i] - aOutline[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(aOutline[(i + 1) % count] - aOutline[i]);
        inset.push_back(aOutline[i] +
                        Vec2(-in.y - out.y, in.x + out.x) * (aInset / std::max(0.3f, 1 + glm::dot(in, out))));
    }
    const auto towards = [&](std::size_t aFrom, std::size_t aTo) {
        // The rounding shrinks with the inset, from 20 to 12 for an inset of 8, but keeps at least
        // 30%. Taking at most 0.48 of a side stops the roundings at its two ends from meeting.
        const float reach = std::max(aCornerReach - aInset, 0.3f * aCornerReach);
        return glm::mix(inset[aFrom], inset[aTo], std::min(0.48f, reach / glm::distance(inset[aFrom], inset[aTo])));
    };
    const int cornerSteps = aCornerReach > 25 ? 5 : aCornerReach > 6 ? 3 : 1;
    Outline contour;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        const Vec2 entry = towards(i, (i + count - 1) % count);
        const Vec2 exit = towards(i, next);
        for (int step = 0; step < cornerSteps; ++step) {
            const float t = static_cast<float>(step) / cornerSteps;
            // A quadratic curve from entry to exit that is pulled towards the corner. Its end is
            // left out, since the straight part below begins with it.
            contour.push_back(glm::mix(glm::mix(entry, inset[i], t), glm::mix(inset[i], exit, t), t));
        }
        // Measured on the original outline rather than the inset one, so that every inset gives
        // the same count and Slab can stitch its contours together.
        const int pieces = PiecesOf(glm::distance(aOutline[i], aOutline[next]) - 2 * aCornerReach);
        for (int piece = 0; piece < pieces; ++piece)
            contour.push_back(glm::mix(exit, towards(next, i), static_cast<float>(piece) / pieces));
    }
    return contour;
}

bool IsEar(const Outline& aOutline, Vec2 aBefore, Vec2 aTip, Vec2 aAfter) {
    constexpr float TOLERANCE = 0.01f;
    // The corner must turn left by more than the tolerance, which rules out straight ones, and no
    // other point may lie in the triangle. Points are compared by value, so one that coincides
    // with a corner doesn't count.
    return Cross(aTip - aBefore, aAfter - aTip) > TOLERANCE && std::ranges::none_of(aOutline, [&](Vec2 aPoint) {
               return aPoint != aBefore && aPoint != aTip && aPoint != aAfter &&
                      Cross(aTip - aBefore, aPoint - aBefore) > -TOLERANCE &&
                      Cross(aAfter - aTip, aPoint - aTip) > -TOLERANCE &&
                      Cross(aBefore - aAfter, aPoint - aAfter) > -TOLERANCE;
           });
}

// Adds the triangle to a flat mesh, halving its longest side for as long as that is too long.
void AddDivided(Mesh& aMesh, std::array<Vec2, 3> aCorners, MaterialId aMaterial) {
    const auto side = [&](int aFrom) { return glm::distance(aCorners[aFrom], aCorners[(aFrom + 1) % 3]); };
    // Brings the longest side to the front; rotating keeps the winding.
    while (side(0) < side(1) || side(0) < side(2))
        std::ranges::rotate(aCorners, aCorners.begin() + 1);
    // Legs of 60 at a right angle have a longest side of 84.9, above the limit of 77; each half
    // then has 60 as its longest side and is kept.
    if (side(0) > 1.4f * LONGEST_EDGE) {
        const Vec2 middle = (aCorners[0] + aCorners[1]) / 2.f;
        AddDivided(aMesh, {aCorners[0], middle, aCorners[2]}, aMaterial);
        AddDivided(aMesh, {middle, aCorners[1], aCorners[2]}, aMaterial);
        return;
    }
    Triangle triangle{{}, aMaterial};
    for (int i = 0; i < 3; ++i) {
        const Vec3 position(aCorners[i], 0);
        // Reuses a vertex at exactly the same position. Triangles that halve a common side compute
        // the same middle and so share it. When nothing is found, the index equals the size, which
        // is where the new vertex goes.
        triangle.Corners[i] = std::ranges::find(aMesh.Vertices, position, &Vertex::Position) - aMesh.Vertices.begin();
        if (triangle.Corners[i] == aMesh.Vertices.size())
            aMesh.Vertices.push_back({position, Z_AXIS});
    }
    aMesh.Triangles.push_back(triangle);
}

} // namespace

Mesh Lathe(const Outline& aProfile, MaterialId aMaterial, int aSegments) {
    Outline profile = Divided(aProfile);
    if (SignedArea(profile) < 0)
        std::ranges::reverse(profile);
    const float radius = std::ranges::max(profile, {}, &Vec2::x).x;
    // A radius of 100 gives 44 segments, and small radii get at least 10.
    const Outline circle =
        Circle(1, aSegments > 0 ? aSegments : std::max(10, static_cast<int>(4.4f * std::sqrt(radius))));
    std::vector<Path> rings;
    for (const Vec2 point : profile) {
        Path& ring = rings.emplace_back();
        for (const Vec2 around : circle)
            ring.emplace_back(around * point.x, point.y);
    }
    return Stitch(rings, aMaterial, true).Smoothed();
}

Mesh Ring(float aInner, float aOuter, float aFromZ, float aToZ, MaterialId aMaterial) {
    // The first point is repeated because Lathe joins only consecutive points; without it the
    // inner wall would be missing.
    return Lathe({{aInner, aFromZ}, {aOuter, aFromZ}, {aOuter, aToZ}, {aInner, aToZ}, {aInner, aFromZ}}, aMaterial);
}

Mesh Rod(Vec3 aFrom, Vec3 aTo, float aRadius, MaterialId aMaterial) {
    if (aRadius < 10)
        return Tube({aFrom, aTo}, aRadius, aMaterial);
    const float length = glm::distance(aFrom, aTo);
    // Limited by the length as well, so that two chamfers leave at least 40% of a short rod
    // between them.
    const float chamfer = std::min(0.12f * aRadius, 0.3f * length);
    const float flat = aRadius - chamfer;
    return Lathe({{0, 0}, {flat, 0}, {aRadius, chamfer}, {aRadius, length - chamfer}, {flat, length}, {0, length}},
                 aMaterial)
        .Aimed(aFrom, aTo - aFrom);
}

Mesh Tube(const Path& aPath, float aRadius, MaterialId aMaterial) {
    const Outline circle = Circle(aRadius, aRadius < 5 ? 6 : aRadius < 10 ? 8 : 12);
    // A path that starts within about 26 degrees of the z axis takes the x axis instead, as
    // Sweep's cross product would shrink to nothing for a parallel side. The path needs at least
    // two points.
    const Vec3 side = std::abs(Direction(aPath[1] - aPath[0]).z) > 0.9f ? X_AXIS : Z_AXIS;
    return Sweep(
        Divided(aPath), [&](std::size_t) { return circle; }, side, aMaterial);
}

Mesh Coil(Vec3 aFrom, Vec3 aTo, float aRadius, float aWireRadius, int aTurns, MaterialId aMaterial) {
    constexpr int STEPS_PER_TURN = 12;
    const int steps = aTurns * STEPS_PER_TURN;
    Path helix;
    // The helix climbs the z axis from the origin, 12 points to a turn, and is aimed afterwards.
    // At least one turn is needed, as the height is divided by the number of steps.
    for (int i = 0; i <= steps; ++i)
        helix.emplace_back(Polar(aRadius, 360.f * i / STEPS_PER_TURN), glm::distance(aFrom, aTo) * i / steps);
    return Tube(helix, aWireRadius, aMaterial).Aimed(aFrom, aTo - aFrom);
}

Mesh Beam(const std::vector<BeamStation>& aStations, MaterialId aMaterial, Vec3 aSide) {
    Path centres;
    Path sizes;
    for (const BeamStation& station : aStations) {
        centres.push_back(station.Centre);
        sizes.emplace_back(station.HalfWidth, station.HalfDepth, 0);
    }
    // Taken from the mean distance between stations, of which there must be at least two. The
    // centres and sizes use the same number of steps, so one index means the same place in both.
    const int steps = 1 + PiecesOf(glm::distance(centres.front(), centres.back()) / (centres.size() - 1));
    sizes = Spline(sizes, steps);
    const auto sectionAt = [&](std::size_t aIndex) {
        const Vec2 half = sizes[aIndex];
        const float chamfer = 0.55f * std::min(half.x, half.y);
        Outline section;
        float angle = 0;
        for (const Vec2 quadrant : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            for (const Vec2 point : Arc(chamfer, angle, angle + 90, 2))
                section.push_back(quadrant * (half - chamfer) + point);
            angle += 90;
        }
        return section;
    };
    return Sweep(Spline(centres, steps), sectionAt, aSide, aMaterial);
}

Mesh Slab(Outline aOutline, float aFromZ, float aToZ, float aBevel, MaterialId aMaterial, float aCornerReach) {
    if (SignedArea(aOutline) < 0)
        std::ranges::reverse(aOutline);
    const float reach = std::max(aCornerReach, 1.3f * aBevel);
    const float half = std::abs(aToZ - aFromZ) / 2;
    const float rise = std::min(aBevel, 0.9f * half);

    // The edge seen in section, as (inset, z) from the back face to the front one.
    Outline edge;
    // With a bevel of 10 and a half thickness of 20, the section runs from (10, -20) to (0, -10).
    // The loop after it appends the mirrored points in reverse, ending at (10, 20).
    for (const Vec2 point : Arc(1, -90, 0, aBevel > 15 ? 4 : aBevel > 4 ? 2 : 1))
        edge.emplace_back(aBevel * (1 - point.x), rise - half + rise * point.y);
    for (std::size_t i = edge.size(); i-- > 0;)
        edge.emplace_back(edge[i].x, -edge[i].y);

    std::vector<Path> rings;
    for (const Vec2 level : Divided(edge)) {
        Path& ring = rings.emplace_back();
        for (const Vec2 point : Contour(aOutline, level.x, reach))
            ring.emplace_back(point, level.y);
    }
    // Uses the same inset as the outermost rings, so the faces meet the bevels. Everything is
    // built round z = 0, so that mirroring the front face yields the back one.
    const Mesh faces = Face(Contour(aOutline, aBevel, reach), aMaterial).Moved({0, 0, half}).Paired();
    return (Stitch(rings, aMaterial, true).Smoothed(aBevel > 4 ? 50 : 40) + faces).Moved({0, 0, (aFromZ + aToZ) / 2});
}

Mesh Box(Vec3 aCentre, Vec3 aSize, float aBevel, MaterialId aMaterial) {
    const Vec3 half = aSize / 2.f;
    return Slab({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, -half.z, half.z, aBevel,
                aMaterial)
        .Moved(aCentre);
}

Mesh Block(Vec3 aCentre, Vec3 aSize, MaterialId aMaterial) {
    const auto square = [](float aZ) { return Path{{-1, -1, aZ}, {1, -1, aZ}, {1, 1, aZ}, {-1, 1, aZ}}; };
    Mesh cube = Stitch({square(-1), square(1)}, aMaterial, true);
    // Corners 0 to 3 are the square at the back and 4 to 7 the one in front; the back triangles
    // wind the other way to face -z.
    for (const auto corners : {std::array{0u, 2u, 1u}, {0u, 3u, 2u}, {4u, 5u, 6u}, {4u, 6u, 7u}})
        cube.Triangles.push_back({corners, aMaterial});
    return cube.Smoothed().Scaled(aSize / 2.f).Moved(aCentre);
}

// Clips ears, the one with the shortest base first, which keeps the triangles compact.
Mesh Face(const Outline& aOutline, MaterialId aMaterial) {
    Mesh mesh;
    Outline rest = aOutline;
    while (rest.size() >= 3) {
        const auto before = [&](std::size_t aTip) { return rest[(aTip + rest.size() - 1) % rest.size()]; };
        const auto after = [&](std::size_t aTip) { return rest[(aTip + 1) % rest.size()]; };
        const auto base = [&](std::size_t aTip) { return glm::distance(before(aTip), after(aTip)); };
        std::size_t best = rest.size();
        for (std::size_t tip = 0; tip < rest.size(); ++tip) {
            // The cheap comparison of bases comes first, so that the search through all points
            // runs only for a tip that would improve on the best.
            if ((best == rest.size() || base(tip) < base(best)) && IsEar(rest, before(tip), rest[tip], after(tip)))
                best = tip;
        }
        // No ear is left when the remaining points lie on a straight line, or when the outline
        // runs clockwise, which gives an empty mesh.
        if (best == rest.size())
            break;
        AddDivided(mesh, {before(best), rest[best], after(best)}, aMaterial);
        rest.erase(rest.begin() + best);
    }
    return mesh;
}

float SignedArea(const Outline& aOutline) {
    float area = 0;
    for (std::size_t i = 0; i < aOutline.size(); ++i)
        area += Cross(aOutline[i], aOutline[(i + 1) % aOutline.size()]) / 2;
    return area;
}

} // namespace Orvex::Sample::Geometry
