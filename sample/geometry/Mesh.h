#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

// A small modelling kit. Its space is that of glTF (right-handed, y up), in millimetres; angles are degrees.
// Symmetric things are modelled on the +z side and mirrored.
namespace Orvex::Sample::Geometry {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;
using MaterialId = std::uint8_t;

inline const Vec3 X_AXIS{1, 0, 0};
inline const Vec3 Y_AXIS{0, 1, 0};
inline const Vec3 Z_AXIS{0, 0, 1};

struct Vertex {
    Vec3 Position{};
    Vec3 Normal{};
    float Light = 1; // the share of ambient light that gets here
};

struct Triangle {
    std::array<std::uint32_t, 3> Corners;
    MaterialId Material;
};

struct Bounds {
    Vec3 Low;
    Vec3 High;
};

// Triangles, anticlockwise from outside. Every operation returns a new mesh.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<Triangle> Triangles;

    Mesh& operator+=(const Mesh& aOther);

    Mesh Transformed(const glm::mat4& aMatrix) const;
    Mesh Moved(Vec3 aOffset) const;
    Mesh Turned(float aAngle, Vec3 aAxis = Z_AXIS) const;
    Mesh Scaled(Vec3 aFactors) const;
    // Carries the origin to aOrigin and the z axis to aDirection; the y axis stays as upright as it can.
    Mesh Aimed(Vec3 aOrigin, Vec3 aDirection) const;
    Mesh Mirrored() const;
    // The mesh together with its mirror image.
    Mesh Paired() const;
    // Copies spread evenly round the z axis.
    Mesh Repeated(int aCount) const;
    Mesh InsideOut() const;
    Mesh MadeOf(MaterialId aMaterial) const;
    Mesh Filtered(const std::function<bool(MaterialId)>& aKeeps) const;
    // With normals worked out from the faces; edges sharper than aCreaseAngle stay sharp.
    Mesh Smoothed(float aCreaseAngle = 40) const;

    // Twice the triangle's area, along its normal.
    Vec3 AreaVector(const Triangle& aTriangle) const;
    Bounds Extent() const;
};

Mesh operator+(Mesh aLeft, const Mesh& aRight);

// Joins rows of equally many points with quadrilaterals; normals are left unset.
Mesh Stitch(const std::vector<Path>& aRows, MaterialId aMaterial, bool aRowsAreLoops);

Vec2 Polar(float aRadius, float aAngle);
// The unit vector, or zero for one too short to have a direction.
Vec3 Direction(Vec3 aVector);
Vec3 AtDepth(Vec3 aPoint, float aZ);

} // namespace Orvex::Sample::Geometry
