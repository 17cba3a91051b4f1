/*
 * Cuts a flat outline out of a mesh as seen along the z axis and returns the cut pieces raised
 * above the surface. Decal clips every triangle that faces the viewer against each edge of the
 * outline through Clipped, then moves the remaining corners by Lift. TopDecal reuses this by
 * swapping axes before and after.
 */
#include "sample/geometry/Decal.h"

#include "sample/geometry/Solids.h"

#include <algorithm>

namespace Orvex::Sample::Geometry {
namespace {

// Mostly towards the viewer: lifted along its normals alone, a decal would split open at every crease.
Vec3 Lift(Vec3 aNormal, int aLayer) {
    // On a face square to the viewer, layer 1 rises 0.75 and layer 2 rises 1.5.
    return (0.6f * Z_AXIS + 0.15f * aNormal) * static_cast<float>(aLayer);
}

// The part of a polygon to the left of the line from aFrom to aTo.
std::vector<Vertex> Clipped(const std::vector<Vertex>& aPolygon, Vec2 aFrom, Vec2 aTo) {
    // The edge direction turned a quarter to the left: (1, 0) gives (0, 1).
    const Vec2 left(aFrom.y - aTo.y, aTo.x - aFrom.x);
    std::vector<Vertex> result;
    for (std::size_t i = 0; i < aPolygon.size(); ++i) {
        const Vertex& here = aPolygon[i];
        const Vertex& next = aPolygon[(i + 1) % aPolygon.size()];
        const float hereSide = glm::dot(Vec2(here.Position) - aFrom, left);
        const float nextSide = glm::dot(Vec2(next.Position) - aFrom, left);
        if (hereSide >= 0)
            result.push_back(here);
        // A corner exactly on the line has side 0 and is kept once, with no crossing added. Sides
        // 3 and -1 cross at t = 0.75.
        if (hereSide * nextSide < 0) {
            const float t = hereSide / (hereSide - nextSide);
            result.push_back(
                {glm::mix(here.Position, next.Position, t), Direction(glm::mix(here.Normal, next.Normal, t))});
        }
    }
    return result;
}

} // namespace

Mesh Decal(const Mesh& aSurface, Outline aOutline, MaterialId aMaterial, int aLayer) {
    // Clipped keeps what is left of each edge, so the outline has to run counter-clockwise.
    if (SignedArea(aOutline) < 0)
        std::ranges::reverse(aOutline);
    Mesh decal;
    for (const Triangle& triangle : aSurface.Triangles) {
        if (aSurface.AreaVector(triangle).z <= 0)
            continue;
        std::vector<Vertex> polygon;
        for (const auto corner : triangle.Corners)
            polygon.push_back(aSurface.Vertices[corner]);
        for (std::size_t i = 0; i < aOutline.size() && !polygon.empty(); ++i)
            polygon = Clipped(polygon, aOutline[i], aOutline[(i + 1) % aOutline.size()]);

        const auto first = static_cast<std::uint32_t>(decal.Vertices.size());
        for (const Vertex& vertex : polygon)
            decal.Vertices.push_back({vertex.Position + Lift(vertex.Normal, aLayer), vertex.Normal});
        // A fan from the first corner: five corners give three triangles, and fewer than three
        // give none.
        for (std::uint32_t i = 2; i < polygon.size(); ++i)
            decal.Triangles.push_back({{first, first + i - 1, first + i}, aMaterial});
    }
    return decal;
}

Mesh TopDecal(const Mesh& aSurface, const Outline& aOutline, MaterialId aMaterial, int aLayer) {
    // The swap is its own inverse, so the same matrix leads back. It also mirrors, and Transformed
    // corrects the winding for that both times.
    const glm::mat4 swapYAndZ(glm::mat3(X_AXIS, Z_AXIS, Y_AXIS));
    return Decal(aSurface.Transformed(swapYAndZ), aOutline, aMaterial, aLayer).Transformed(swapYAndZ);
}

} // namespace Orvex::Sample::Geometry
