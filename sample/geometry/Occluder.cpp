/*
 * Renders a mesh into one square depth map per sky direction and uses the maps to work out how
 * much light reaches each vertex. The constructor and Hides both project through ToMap, so a
 * direction index picks the same view in both, and a larger map z lies nearer to that part of the
 * sky. BakeAmbientLight tests every direction that a vertex faces against the occluders; positions
 * and unit normals must be set beforehand, and only Light is written.
 */
#include "sample/geometry/Occluder.h"

#include <algorithm>
#include <limits>

namespace Orvex::Sample::Geometry {
namespace {

constexpr int DIRECTION_COUNT = 96;
constexpr float TEXEL = 7;
// Keeps a surface from hiding itself within the size of a texel.
constexpr float BIAS = 1.1f * TEXEL;
constexpr float DARKEST = 0.1f;

// Rotations whose third rows are spread evenly over the sphere, along a golden spiral.
const std::vector<glm::mat3>& SkyViews() {
    static const auto views = [] {
        std::vector<glm::mat3> result;
        for (int i = 0; i < DIRECTION_COUNT; ++i) {
            // The heights run from 95/96 down to -95/96 and so miss both poles, where the cross
            // product with the y axis would vanish and leave the view without a right-hand axis.
            const float y = 1 - (2 * i + 1.f) / DIRECTION_COUNT;
            const Vec2 around = Polar(std::sqrt(1 - y * y), 137.508f * i);
            const Vec3 towards(around.x, y, around.y);
            const Vec3 right = Direction(glm::cross(Y_AXIS, towards));
            // The matrix is built from columns, so transposing turns the axes into rows;
            // multiplying by a point then gives its coordinates to the right, upwards and towards
            // the sky.
            result.push_back(glm::transpose(glm::mat3(right, glm::cross(towards, right), towards)));
        }
        return result;
    }();
    return views;
}

void Rasterise(std::vector<float>& aMap, int aSize, Vec3 aFirst, Vec3 aSecond, Vec3 aThird) {
    const glm::ivec2 low = glm::ceil(Vec2(glm::min(aFirst, glm::min(aSecond, aThird))));
    const glm::ivec2 high = Vec2(glm::max(aFirst, glm::max(aSecond, aThird)));
    const Vec3 u = aSecond - aFirst;
    const Vec3 v = aThird - aFirst;
    const float area = u.x * v.y - u.y * v.x;
    // Positive only for a triangle that faces the sky direction. The others are skipped, which
    // also keeps an edge-on triangle from dividing by zero.
    if (area <= 0)
        return;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = Vec2(x, y) - Vec2(aFirst);
            const float s = (offset.x * v.y - offset.y * v.x) / area;
            const float t = (u.x * offset.y - u.y * offset.x) / area;
            if (s >= 0 && t >= 0 && s + t <= 1)
                aMap[y * aSize + x] = std::max(aMap[y * aSize + x], aFirst.z + s * u.z + t * v.z);
        }
    }
}

} // namespace

Occluder::Occluder(const Mesh& aMesh) {
    const Bounds bounds = aMesh.Vertices.empty() ? Bounds{} : aMesh.Extent();
    _Centre = (bounds.Low + bounds.High) / 2.f;
    // The diagonal fits whichever way the mesh is turned, and the extra texels leave a margin, so
    // Rasterise needs no bounds check. A diagonal of 700 gives 104 texels, with points between 2
    // and 102.
    _Size = static_cast<int>(glm::distance(bounds.Low, bounds.High) / TEXEL) + 4;
    Path projected(aMesh.Vertices.size());
    for (std::size_t direction = 0; direction < DIRECTION_COUNT; ++direction) {
        std::ranges::transform(aMesh.Vertices, projected.begin(),
                               [&](const Vertex& aVertex) { return ToMap(aVertex.Position, direction); });
        auto& map = _DepthMaps.emplace_back(_Size * _Size, std::numeric_limits<float>::lowest());
        for (const auto& [corners, material] : aMesh.Triangles)
            Rasterise(map, _Size, projected[corners[0]], projected[corners[1]], projected[corners[2]]);
    }
}

bool Occluder::Hides(Vec3 aPoint, std::size_t aDirection) const {
    const Vec3 point = ToMap(aPoint, aDirection);
    const glm::ivec2 texel = Vec2(point) + 0.5f;
    // Depths are in texels too, so the occluder must be more than half a texel, 3.5 mm, nearer to
    // the sky. A point outside the map is not hidden.
    return texel.x >= 0 && texel.y >= 0 && texel.x < _Size && texel.y < _Size &&
           _DepthMaps[aDirection][texel.y * _Size + texel.x] > point.z + 0.5f;
}

Vec3 Occluder::ToMap(Vec3 aPoint, std::size_t aDirection) const {
    return SkyViews()[aDirection] * (aPoint - _Centre) / TEXEL + Vec3(_Size / 2.f, _Size / 2.f, 0);
}

void BakeAmbientLight(Mesh& aMesh, const std::vector<const Occluder*>& aOccluders) {
    std::vector<float> seen(aMesh.Vertices.size());
    std::vector<float> whole(aMesh.Vertices.size());
    for (std::size_t direction = 0; direction < DIRECTION_COUNT; ++direction) {
        const Vec3 towards = glm::transpose(SkyViews()[direction])[2];
        const float brightness = 1 + 0.6f * towards.y; // the floor gives back less light than the sky sends
        for (std::size_t i = 0; i < aMesh.Vertices.size(); ++i) {
            const Vertex& vertex = aMesh.Vertices[i];
            const float weight = brightness * glm::dot(vertex.Normal, towards);
            if (weight <= 0)
                continue;
            whole[i] += weight;
            const Vec3 point = vertex.Position + BIAS * vertex.Normal;
            if (std::ranges::none_of(aOccluders, [&](auto* aOccluder) { return aOccluder->Hides(point, direction); }))
                seen[i] += weight;
        }
    }
    // Seeing about 91% of the weighted sky already counts as full light; seeing half gives 0.1 +
    // 0.9 * 0.55 = 0.595. The lower limit of 1 on the divisor covers vertices that gathered no
    // weight, which end up at DARKEST.
    for (std::size_t i = 0; i < aMesh.Vertices.size(); ++i)
        aMesh.Vertices[i].Light = glm::mix(DARKEST, 1.f, std::min(1.f, 1.1f * seen[i] / std::max(whole[i], 1.f)));
}

} // namespace Orvex::Sample::Geometry
