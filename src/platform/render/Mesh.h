#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Bounds.h"

namespace Orvex {

/// Indexed triangles in scene coordinates, clockwise when seen from the front. Shared, and never changed once drawn.
struct Mesh {
    /// Smooth normals, each triangle weighing as much as its area.
    void ComputeNormals();

    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    /// Empty, or one per position with (0, 0) at the picture's top left.
    std::vector<Vector2> TextureCoordinates;
    /// Empty, or one linear colour per position, which multiplies the material's.
    std::vector<Vector4> Colors;
    std::vector<std::uint32_t> Indices;
};

} // namespace Orvex
