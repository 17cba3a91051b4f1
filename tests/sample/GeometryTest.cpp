/*
 * Checks the geometry that the sample bikes are modelled with against values that can be worked
 * out by hand. Solids are judged by their volume, patches by their knots and their normals at the
 * seam, decals by their extent, and baked light by points under, on and far from a roof.
 */
#include "sample/geometry/Decal.h"
#include "sample/geometry/Occluder.h"
#include "sample/geometry/Patch.h"
#include "sample/geometry/Solids.h"

#include <gtest/gtest.h>
#include <numbers>

namespace Orvex::Sample::Geometry {
namespace {

// Right only for a closed mesh whose triangles all face outwards.
float Volume(const Mesh& aMesh) {
    // Adds up signed tetrahedra between the origin and each triangle. A corner times an area
    // vector of twice the triangle's area is six times such a volume. Faces that point inwards
    // count as negative.
    float volume = 0;
    for (const Triangle& triangle : aMesh.Triangles)
        volume += glm::dot(aMesh.Vertices[triangle.Corners[0]].Position, aMesh.AreaVector(triangle)) / 6;
    return volume;
}

TEST(Geometry, SolidsAreClosedAndFaceOutwards) {
    constexpr float CYLINDER = std::numbers::pi_v<float> * 50 * 50 * 200;
    // The area is 100 x 200 plus 200 x 100, or 40,000, which at a thickness of 100 gives 4e6.
    const Outline clockwiseEll{{0, 0}, {0, 200}, {100, 200}, {100, 100}, {300, 100}, {300, 0}};
    const std::vector<std::tuple<const char*, Mesh, float>> cases{
        {"block", Block({}, {100, 200, 300}, 0), 6e6f},
        {"concave slab", Slab(clockwiseEll, 0, 100, 2, 0), 4e6f},
        {"rod", Rod({0, 0, 0}, {0, 200, 0}, 50, 0), CYLINDER},
        {"lathe drawn backwards", Lathe({{0, 200}, {50, 200}, {50, 0}, {0, 0}}, 0), CYLINDER},
        {"mirrored tube", Tube({{0, 0, 0}, {120, 0, 160}}, 50, 0).Mirrored(), CYLINDER},
        {"beam", Beam({{{0, 0, 0}, 50, 10}, {{300, 0, 0}, 50, 10}}, 0), 6e5f},
    };
    // Moving a closed solid leaves its sum unchanged, while a gap would make the sum depend on the
    // place. The tolerance leaves room for round shapes built from flat faces.
    for (const auto& [name, mesh, volume] : cases)
        EXPECT_NEAR(Volume(mesh.Moved({500, 300, -400})), volume, 0.06f * volume) << name;
}

TEST(Geometry, APatchPassesThroughItsKnotsAndMeetsItsMirrorImageSmoothly) {
    // The first row lies at z = 0, where the mirrored half joins. Normals there must point
    // straight up, or a crease would show.
    const Patch roof{{{{0, 100, 0}, {200, 100, 0}}, {{0, 70, 70}, {200, 70, 70}}, {{0, 0, 100}, {200, 0, 100}}}, {0}};

    EXPECT_LT(glm::distance(roof.At({1, 1}), Vec3(200, 70, 70)), 0.01f);
    for (const Vertex& vertex : roof.Sheet().Vertices) {
        if (vertex.Position.z == 0) {
            EXPECT_GT(vertex.Normal.y, 0.999f);
        }
    }
}

TEST(Geometry, ADecalCoversItsOutlineOnTheNearSideOnly) {
    // The outline runs from x = 0 to 300, but the block ends at 100, so 100 x 40 remains. The
    // block's near face is at z = 25, and the decal must lie just in front of it.
    const Mesh decal = Decal(Block({}, {200, 200, 50}, 0), {{0, 0}, {0, 40}, {300, 40}, {300, 0}}, 1);

    const Bounds bounds = decal.Extent();
    EXPECT_LT(glm::distance(Vec2(bounds.High - bounds.Low), Vec2(100, 40)), 0.01f);
    EXPECT_GT(bounds.Low.z, 25);
}

TEST(Geometry, BakedLightIsDimUnderARoofAndFullInTheOpen) {
    // The roof fills y = 50 to 70. The first point is below it, the second on its top face, which
    // must not shade itself, and the third far off to the side.
    const Occluder roof(Block({0, 60, 0}, {600, 20, 600}, 0));
    Mesh points{.Vertices = {{{0, 0, 0}, Y_AXIS}, {{0, 70, 0}, Y_AXIS}, {{5000, 0, 0}, Y_AXIS}}};

    BakeAmbientLight(points, {&roof});

    EXPECT_LT(points.Vertices[0].Light, 0.25f);
    EXPECT_GT(points.Vertices[1].Light, 0.95f);
    EXPECT_GT(points.Vertices[2].Light, 0.95f);
}

} // namespace
} // namespace Orvex::Sample::Geometry
