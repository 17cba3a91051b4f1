/*
 * Evaluates a surface lofted through lines of knots and turns it into triangles. At runs a spline
 * along each line and another across the resulting points; everything else samples the surface
 * through it. Tessellate builds the skin cell by cell, each cell with vertices of its own, then
 * drops empty triangles and makes the whole face outwards. Sheet returns that skin, while Panel
 * also uses the collected free edges to add lips and a lining.
 */
#include "sample/geometry/Patch.h"

#include "sample/geometry/Curves.h"

#include <algorithm>

namespace Orvex::Sample::Geometry {
namespace {

constexpr float STEP_LENGTH = 26;

// A length of 60 gives ceil(2.3) + 1 = 4 steps. Even a length of zero gives 2, and long spans stop
// at 8.
int StepsFor(float aLength) {
    return std::clamp(static_cast<int>(std::ceil(aLength / STEP_LENGTH)) + 1, 2, 8);
}

// How finely each span of the lines, and each band between them, is divided.
struct Resolution {
    std::vector<int> Along;
    std::vector<int> Across;

    // Each count is the largest that any line or knot asks for, so neighbouring cells divide their
    // common side alike and no cracks open between them. Every line must have as many knots as the
    // first.
    explicit Resolution(const std::vector<Path>& aLines) : Along(aLines.front().size() - 1), Across(aLines.size() - 1) {
        for (std::size_t v = 0; v < aLines.size(); ++v) {
            for (std::size_t u = 0; u < aLines[v].size(); ++u) {
                if (u < Along.size())
                    Along[u] = std::max(Along[u], StepsFor(glm::distance(aLines[v][u], aLines[v][u + 1])));
                if (v < Across.size())
                    Across[v] = std::max(Across[v], StepsFor(glm::distance(aLines[v][u], aLines[v + 1][u])));
            }
        }
    }
};

// Measured just inside the cell, so that a crease keeps a normal for each side and a pointed end has one at all.
Vec3 NormalIn(const Patch& aPatch, Vec2 aCell, Vec2 aWithin) {
    constexpr float REACH = 0.01f;
    // The place stays 0.011 away from the cell's border and the slopes reach out by 0.01, so both
    // samples remain inside the cell.
    const Vec2 place = aCell + glm::clamp(aWithin, 1.1f * REACH, 1 - 1.1f * REACH);
    const auto slope = [&](Vec2 aStep) { return Direction(aPatch.At(place + aStep) - aPatch.At(place - aStep)); };
    const Vec3 normal = Direction(glm::cross(slope({REACH, 0}), slope({0, REACH})));
    return normal == Vec3(0) ? Z_AXIS : normal;
}

// One cell of the patch and the lips along those of its sides that are free edges.
struct Cell {
    Mesh Skin;
    std::vector<std::vector<Vertex>> FreeEdges;
};

Cell MakeCell(const Patch& aPatch, const Resolution& aResolution, std::size_t aU, std::size_t aV) {
    const int along = aResolution.Along[aU];
    const int across = aResolution.Across[aV];
    // The last strip serves the remaining bands: two strips over three bands are used as first,
    // second, second. There must be at least one strip.
    const MaterialId material = aPatch.Strips[std::min(aV, aPatch.Strips.size() - 1)];
    // Stitch gets blank rows and supplies only the triangles; the loop below fills in the
    // vertices, which relies on their order being row after row.
    Cell cell{Stitch(std::vector(across + 1, Path(along + 1)), material, false)};
    auto vertex = cell.Skin.Vertices.begin();
    for (int row = 0; row <= across; ++row) {
        for (int column = 0; column <= along; ++column) {
            const Vec2 within = Vec2(column, row) / Vec2(along, across);
            *vertex++ = {aPatch.At(Vec2(aU, aV) + within), NormalIn(aPatch, {aU, aV}, within)};
        }
    }
    // Picks vertices out of the grid by first index and stride: with 3 steps along and 2 across,
    // the last row is 8 to 11 and the last column 3, 7, 11. An edge lying in the mirror plane is
    // left out, because the mirrored half continues there.
    const auto addEdge = [&](bool aIsOutermost, int aFirst, int aStride, int aSteps) {
        std::vector<Vertex> edge;
        for (int i = 0; aIsOutermost && i <= aSteps; ++i)
            edge.push_back(cell.Skin.Vertices[aFirst + i * aStride]);
        if (std::ranges::any_of(edge, [](const Vertex& aVertex) { return aVertex.Position.z > 1; }))
            cell.FreeEdges.push_back(edge);
    };
    addEdge(aV == 0, 0, 1, along);
    addEdge(aV + 1 == aResolution.Across.size(), across * (along + 1), 1, along);
    addEdge(aU == 0, 0, along + 1, across);
    addEdge(aU + 1 == aResolution.Along.size(), along, along + 1, across);
    return cell;
}

Cell Tessellate(const Patch& aPatch) {
    const Resolution resolution(aPatch.Lines);
    Cell whole;
    for (std::size_t v = 0; v < resolution.Across.size(); ++v) {
        for (std::size_t u = 0; u < resolution.Along.size(); ++u) {
            const Cell cell = MakeCell(aPatch, resolution, u, v);
            whole.Skin += cell.Skin;
            std::ranges::copy(cell.FreeEdges, std::back_inserter(whole.FreeEdges));
        }
    }
    std::erase_if(whole.Skin.Triangles,
                  [&](const Triangle& aTriangle) { return Direction(whole.Skin.AreaVector(aTriangle)) == Vec3(0); });

    // The order of lines and knots decides which way the triangles wind. The patch must face +z on
    // the whole, so a negative sum means turning it over, together with the normals copied into
    // the free edges, along which Panel offsets its lips.
    float outwards = 0;
    for (const Triangle& triangle : whole.Skin.Triangles)
        outwards += whole.Skin.AreaVector(triangle).z;
    if (outwards < 0) {
        whole.Skin = whole.Skin.InsideOut();
        for (auto& edge : whole.FreeEdges)
            std::ranges::for_each(edge, [](Vertex& aVertex) { aVertex.Normal = -aVertex.Normal; });
    }
    return whole;
}

} // namespace

Vec3 Patch::At(Vec2 aPlace) const {
    Path section;
    for (const Path& line : Lines)
        section.push_back(SplinePoint(line, aPlace.x, Folds));
    return SplinePoint(section, aPlace.y, Creases);
}

Path Patch::Trace(const Outline& aPlaces) const {
    Path path{At(aPlaces.front())};
    for (std::size_t i = 1; i < aPlaces.size(); ++i) {
        // The distance is the straight one between the two places, and doubling gives 4 to 16
        // steps. The first place must exist.
        const int steps = StepsFor(glm::distance(At(aPlaces[i - 1]), At(aPlaces[i]))) * 2;
        for (int step = 1; step <= steps; ++step)
            path.push_back(At(glm::mix(aPlaces[i - 1], aPlaces[i], static_cast<float>(step) / steps)));
    }
    return path;
}

Patch Patch::Capped() const {
    Patch capped = *this;
    // The former last knot becomes an inner one, and without a fold there the spline would round
    // off the edge of the cap.
    capped.Folds.insert(static_cast<int>(Lines.front().size()) - 1);
    for (Path& line : capped.Lines)
        line.push_back(AtDepth(line.back(), 0));
    return capped;
}

Mesh Patch::Sheet() const {
    return Tessellate(*this).Skin;
}

Mesh Patch::Panel(MaterialId aLining, float aLip) const {
    const Cell whole = Tessellate(*this);
    Mesh lips;
    for (const auto& edge : whole.FreeEdges) {
        std::vector<Path> rows(2);
        for (const Vertex& vertex : edge) {
            rows[0].push_back(vertex.Position);
            rows[1].push_back(vertex.Position - aLip * vertex.Normal);
        }
        lips += Stitch(rows, aLining, false).Smoothed();
    }
    // The free edges run in differing directions round the patch, so a lip may wind either way;
    // adding it inside out as well shows it from both sides.
    return whole.Skin + whole.Skin.InsideOut().MadeOf(aLining) + lips + lips.InsideOut();
}

} // namespace Orvex::Sample::Geometry
