/*
 * Projects the caster's meshes onto a grid of floor cells that keeps the lowest height over each,
 * turns the heights into light, and stores the missing light as the alpha of a black picture on a
 * flat quad. Refresh runs this whole chain, but only after the scene revision has moved and the
 * list of visible parts differs from the last one. Awake puts the quad in the scene with the same
 * material that Refresh repaints, so a new picture needs no new mesh or renderer.
 */
#include "platform/render/ContactShadow.h"

#include "platform/scene/SceneRevision.h"

namespace Orvex {

namespace {

constexpr int COLUMNS = 176;
constexpr int ROWS = 112;
constexpr float CELL_METRES = 0.02f;
// 3.52 m along x by 2.24 m along z.
const Vector2 FLOOR_SIZE = Vector2(COLUMNS, ROWS) * CELL_METRES;

/// All that is lower than Height takes away Strength of the light below it, spread over about Radius cells.
struct Band {
    float Height;
    int Radius;
    float Strength;
};

// Bands multiply, and a low cell counts in each band above it. Under a wide part at 0.1 m the last
// three apply, leaving 0.62 * 0.7 * 0.7, about 0.30 of the light; at 0 m all five leave about
// 0.015.
constexpr Band BANDS[] = {{0.012f, 1, 0.9f}, {0.06f, 2, 0.5f}, {0.25f, 4, 0.38f}, {0.6f, 8, 0.3f}, {2.0f, 14, 0.3f}};

/// One number for each cell of the floor, row by row from -z.
using Grid = std::vector<float>;

std::shared_ptr<Mesh> MakeFloor() {
    auto floor = std::make_shared<Mesh>();
    floor->TextureCoordinates = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The corner at texture (0, 0) lands at x = -1.76, z = -1.12, which is where row 0, column 0
    // of the grid lies.
    for (const Vector2& corner : floor->TextureCoordinates)
        floor->Positions.emplace_back((corner.x - 0.5f) * FLOOR_SIZE.x, 0, (corner.y - 0.5f) * FLOOR_SIZE.y);
    floor->Indices = {0, 1, 2, 2, 3, 0};
    floor->ComputeNormals();
    return floor;
}

/// Each triangle counts as its bounding box, which the blur hides.
void LowerTo(const Mesh& aMesh, const Matrix4& aPlacement, Grid& aHeights) {
    std::vector<Vector3> cells;
    cells.reserve(aMesh.Positions.size());
    for (const Vector3& position : aMesh.Positions) {
        const Vector4 world = aPlacement * Vector4(position, 1);
        // World 0 falls on column 88 and row 56. Clamping keeps every index inside the grid, so
        // geometry beyond the floor collects in the border cells.
        cells.emplace_back(std::fmin(std::fmax(world.x / CELL_METRES + COLUMNS / 2.0f, 0), COLUMNS - 1), world.y,
                           std::fmin(std::fmax(world.z / CELL_METRES + ROWS / 2.0f, 0), ROWS - 1));
    }
    for (size_t i = 0; i + 2 < aMesh.Indices.size(); i += 3) {
        const Vector3 &a = cells[aMesh.Indices[i]], &b = cells[aMesh.Indices[i + 1]], &c = cells[aMesh.Indices[i + 2]];
        const Vector3 low = glm::min(a, glm::min(b, c));
        const Vector3 high = glm::max(a, glm::max(b, c));
        for (int row = int(low.z); row <= int(high.z); ++row)
            for (int column = int(low.x); column <= int(high.x); ++column)
                aHeights[row * COLUMNS + column] = std::min(aHeights[row * COLUMNS + column], low.y);
    }
}

/// Averages along the rows and writes them as columns, so that a second call does the other axis.
Grid BlurAndTranspose(const Grid& aGrid, int aWidth, int aRadius) {
    const int height = int(aGrid.size()) / aWidth;
    Grid blurred(aGrid.size());
    for (int y = 0; y < height; ++y) {
        // Cells outside the grid count as uncovered.
        const auto at = [&](int aX) { return aX >= 0 && aX < aWidth ? aGrid[y * aWidth + aX] : 0; };
        float sum = 0;
        // A running sum makes the cost independent of the radius. Starting at -aRadius fills the
        // window before the first write: with radius 1, x = -1 adds cell 0, x = 0 adds cell 1, and
        // x = 2 adds cell 3 and drops cell 0.
        for (int x = -aRadius; x < aWidth; ++x) {
            sum += at(x + aRadius) - at(x - aRadius - 1);
            if (x >= 0)
                blurred[x * height + y] = sum / float(2 * aRadius + 1);
        }
    }
    return blurred;
}

Grid LightOnFloor(const Grid& aHeights) {
    Grid light(aHeights.size(), 1);
    for (const Band& band : BANDS) {
        Grid cover(aHeights.size());
        // Gives 1 or 0. An empty cell holds the largest float and so is below no band.
        std::ranges::transform(aHeights, cover.begin(), [&](float aHeight) { return aHeight < band.Height; });
        // Three box blurs come close to a bell curve; radius 14 reaches 42 cells, or 0.84 m. The
        // inner call returns a grid that is ROWS wide, hence the other width in the outer call,
        // which turns it back.
        for (int pass = 0; pass < 3; ++pass)
            cover = BlurAndTranspose(BlurAndTranspose(cover, COLUMNS, band.Radius), ROWS, band.Radius);
        for (size_t i = 0; i < light.size(); ++i)
            light[i] *= 1 - band.Strength * cover[i];
    }
    return light;
}

QImage Paint(const Grid& aLight) {
    constexpr float FADE_CELLS = 12;
    QImage picture(COLUMNS, ROWS, QImage::Format_ARGB32);
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // Counted in cells to the nearest border, so that the shadow fades out over the last
            // 0.24 m instead of ending in a line.
            const int toEdge = std::min({row, column, ROWS - 1 - row, COLUMNS - 1 - column});
            const float shade = SmoothStep(0, Clamp01(1 - aLight[row * COLUMNS + column]), float(toEdge) / FADE_CELLS);
            picture.setPixel(column, row, qRgba(0, 0, 0, RoundToInt(shade * 255)));
        }
    }
    return picture;
}

} // namespace

// The object must not be below the caster, or this floor would count as one of its parts.
void ContactShadow::Awake() {
    Object()->AddComponent<MeshRenderer>(std::vector<Primitive>{{MakeFloor(), _Material}});
}

void ContactShadow::Refresh() {
    // The parts can only change with the scene.
    if (std::exchange(_RefreshedAtSceneRevision, SceneRevision::Current()) == SceneRevision::Current())
        return;
    // The order is that in which renderers were enabled, and the comparison below heeds it.
    std::vector<MeshRenderer*> parts;
    for (MeshRenderer* renderer : MeshRenderer::Visible())
        if (_Caster && _Caster->isAncestorOf(renderer->Object()))
            parts.push_back(renderer);
    // A part that has gone reads as null, so it cannot be mistaken for a new one at its address.
    if (std::ranges::equal(parts, _Parts, {}, {}, &QPointer<MeshRenderer>::data))
        return;
    _Parts.assign(parts.begin(), parts.end());

    // Starts with nothing above any cell. If all parts have gone it stays so, and the picture
    // comes out fully transparent.
    Grid heights(COLUMNS * ROWS, std::numeric_limits<float>::max());
    for (const MeshRenderer* part : _Parts)
        for (const Primitive& primitive : part->Primitives())
            LowerTo(*primitive.Mesh, part->Node().LocalToWorldMatrix(), heights);

    Surface surface = _Material->Surface();
    // The material starts with alpha 0 and is invisible until the first picture; from here on the
    // picture alone sets the opacity.
    surface.BaseColor.a = 1;
    surface.BaseColorMap = {Paint(LightOnFloor(heights)), SurfaceMap::Wrap::ClampToEdge, SurfaceMap::Wrap::ClampToEdge};
    _Material->SetSurface(std::move(surface));
    // SetSurface has itself advanced the scene revision. Recording it again keeps the next call
    // from taking that for a change.
    _RefreshedAtSceneRevision = SceneRevision::Current();
}

} // namespace Orvex
