/*
 * Implements a triangle mesh with indexed vertices, and the helpers that build and reshape it.
 * Moving, turning, scaling, aiming and mirroring all go through Transformed, which keeps normals
 * and winding consistent. These operations return a new mesh and leave the source alone; only +=
 * changes its own. Stitch makes faces without computing normals, and Smoothed derives normals from
 * the faces.
 */
#include "sample/geometry/Mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace Orvex::Sample::Geometry {

Mesh& Mesh::operator+=(const Mesh& aOther) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), aOther.Vertices.begin(), aOther.Vertices.end());
    for (Triangle triangle : aOther.Triangles) {
        // Corners index the joined list: after 10 existing vertices, corner 2 becomes 12.
        for (auto& corner : triangle.Corners)
            corner += first;
        Triangles.push_back(triangle);
    }
    return *this;
}

Mesh operator+(Mesh aLeft, const Mesh& aRight) {
    aLeft += aRight;
    return aLeft;
}

Mesh Mesh::Transformed(const glm::mat4& aMatrix) const {
    Mesh result = *this;
    // The inverse transpose keeps normals square to their surface under uneven scaling. It needs
    // an invertible matrix, so no scale factor may be 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(aMatrix)));
    for (Vertex& vertex : result.Vertices) {
        vertex.Position = aMatrix * glm::vec4(vertex.Position, 1);
        vertex.Normal = Direction(normalMatrix * vertex.Normal);
    }
    // A mirroring matrix reverses the winding, and swapping two corners turns the faces outwards
    // again.
    if (glm::determinant(aMatrix) < 0) {
        for (Triangle& triangle : result.Triangles)
            std::swap(triangle.Corners[1], triangle.Corners[2]);
    }
    return result;
}

Mesh Mesh::Moved(Vec3 aOffset) const {
    return Transformed(glm::translate(glm::mat4(1), aOffset));
}

Mesh Mesh::Turned(float aAngle, Vec3 aAxis) const {
    return Transformed(glm::rotate(glm::mat4(1), glm::radians(aAngle), aAxis));
}

Mesh Mesh::Scaled(Vec3 aFactors) const {
    return Transformed(glm::scale(glm::mat4(1), aFactors));
}

Mesh Mesh::Aimed(Vec3 aOrigin, Vec3 aDirection) const {
    const Vec3 z = Direction(aDirection);
    // Near the vertical, the cross product with the y axis shrinks towards zero, so the x axis
    // takes its place. Aiming along +z leaves the mesh unturned.
    const Vec3 x = Direction(glm::cross(std::abs(z.y) > 0.999f ? X_AXIS : Y_AXIS, z));
    return Transformed(glm::mat4x3(x, glm::cross(z, x), z, aOrigin));
}

Mesh Mesh::Mirrored() const {
    return Scaled({1, 1, -1});
}

Mesh Mesh::Paired() const {
    return *this + Mirrored();
}

Mesh Mesh::Repeated(int aCount) const {
    Mesh result;
    for (int i = 0; i < aCount; ++i)
        result += Turned(360.f * i / aCount);
    return result;
}

// Normals and winding change together, since AreaVector reads the facing from the winding alone.
Mesh Mesh::InsideOut() const {
    Mesh result = *this;
    for (Vertex& vertex : result.Vertices)
        vertex.Normal = -vertex.Normal;
    for (Triangle& triangle : result.Triangles)
        std::swap(triangle.Corners[1], triangle.Corners[2]);
    return result;
}

Mesh Mesh::MadeOf(MaterialId aMaterial) const {
    Mesh result = *this;
    for (Triangle& triangle : result.Triangles)
        triangle.Material = aMaterial;
    return result;
}

Mesh Mesh::Filtered(const std::function<bool(MaterialId)>& aKeeps) const {
    constexpr auto UNUSED = std::numeric_limits<std::uint32_t>::max();
    Mesh result;
    std::vector<std::uint32_t> newIndex(Vertices.size(), UNUSED);
    for (Triangle triangle : Triangles) {
        if (!aKeeps(triangle.Material))
            continue;
        for (auto& corner : triangle.Corners) {
            // A vertex is copied on first use, and later triangles reuse the copy, so sharing
            // survives and unused vertices drop out. If the first kept triangle has corners 5, 6
            // and 7, they become 0, 1 and 2.
            if (newIndex[corner] == UNUSED) {
                newIndex[corner] = result.Vertices.size();
                result.Vertices.push_back(Vertices[corner]);
            }
            corner = newIndex[corner];
        }
        result.Triangles.push_back(triangle);
    }
    return result;
}

// Averages, for each corner of a triangle, the faces round that vertex whose directions lie within
// the crease angle of the triangle's own. Faces count as neighbours only through a shared vertex
// index; equal positions are not enough.
Mesh Mesh::Smoothed(float aCreaseAngle) const {
    std::vector<std::vector<Vec3>> facesAt(Vertices.size());
    for (const Triangle& triangle : Triangles) {
        // The square root softens the weight of size: a face with 16 times the area counts 4 times
        // as much.
        for (const auto corner : triangle.Corners)
            facesAt[corner].push_back(Direction(AreaVector(triangle)) * std::sqrt(glm::length(AreaVector(triangle))));
    }

    // A vertex is copied once for each distinct normal that the faces round it give it.
    Mesh result;
    std::vector<std::vector<std::uint32_t>> copiesOf(Vertices.size());
    // Comparing cosines avoids an arc cosine. At 30 degrees the limit is about 0.87, so the edges
    // of a box, with a dot product of 0, stay sharp.
    const float limit = std::cos(glm::radians(aCreaseAngle));
    for (Triangle triangle : Triangles) {
        const Vec3 face = Direction(AreaVector(triangle));
        // Degenerate triangles have no direction and are left out of the result.
        if (face == Vec3(0))
            continue;
        for (auto& corner : triangle.Corners) {
            Vec3 sum(0);
            for (const Vec3 other : facesAt[corner])
                sum += glm::dot(face, Direction(other)) >= limit ? other : Vec3(0);
            const Vec3 normal = Direction(sum);
            auto& copies = copiesOf[corner];
            // Normals within about 5.7 degrees share a copy, which keeps the normal it was made
            // with.
            auto copy = std::ranges::find_if(
                copies, [&](auto aCopy) { return glm::dot(result.Vertices[aCopy].Normal, normal) > 0.995f; });
            if (copy == copies.end()) {
                // The insertion may move the list, so the iterator is taken afresh. The index is
                // the size before the vertex is added below.
                copy = copies.insert(copy, result.Vertices.size());
                // Only position and normal are set, so other vertex fields go back to their
                // defaults.
                result.Vertices.push_back({Vertices[corner].Position, normal});
            }
            corner = *copy;
        }
        result.Triangles.push_back(triangle);
    }
    return result;
}

// Points to the side from which the corners run counter-clockwise, with a length of twice the
// area.
Vec3 Mesh::AreaVector(const Triangle& aTriangle) const {
    const auto [a, b, c] = aTriangle.Corners;
    return glm::cross(Vertices[b].Position - Vertices[a].Position, Vertices[c].Position - Vertices[a].Position);
}

Bounds Mesh::Extent() const {
    // Starts inside out so that the first vertex replaces both limits. A mesh with no vertices
    // returns it like that, Low above High.
    Bounds bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Vertex& vertex : Vertices)
        bounds = {glm::min(bounds.Low, vertex.Position), glm::max(bounds.High, vertex.Position)};
    return bounds;
}

// There must be at least one row, and all rows need the length of the first, because corners are
// found by row * width.
Mesh Stitch(const std::vector<Path>& aRows, MaterialId aMaterial, bool aRowsAreLoops) {
    Mesh mesh;
    for (const Path& row : aRows) {
        for (const Vec3 point : row)
            mesh.Vertices.push_back({point});
    }
    const auto width = static_cast<std::uint32_t>(aRows.front().size());
    for (std::uint32_t row = 0; row + 1 < aRows.size(); ++row) {
        // A loop has one more quad, from the last point back to the first. With rows of 3, the
        // quad at 0 gives triangles 0, 1, 4 and 0, 4, 3.
        for (std::uint32_t i = 0; i < (aRowsAreLoops ? width : width - 1); ++i) {
            const std::uint32_t here = row * width + i;
            const std::uint32_t next = row * width + (i + 1) % width;
            mesh.Triangles.push_back({{here, next, next + width}, aMaterial});
            mesh.Triangles.push_back({{here, next + width, here + width}, aMaterial});
        }
    }
    return mesh;
}

Vec2 Polar(float aRadius, float aAngle) {
    return aRadius * Vec2(std::cos(glm::radians(aAngle)), std::sin(glm::radians(aAngle)));
}

Vec3 Direction(Vec3 aVector) {
    const float length = glm::length(aVector);
    // Very short vectors give zero rather than a division by almost nothing. Smoothed relies on
    // that to recognise degenerate faces.
    return length > 1e-4f ? aVector / length : Vec3(0);
}

Vec3 AtDepth(Vec3 aPoint, float aZ) {
    return {aPoint.x, aPoint.y, aZ};
}

} // namespace Orvex::Sample::Geometry
