/*
 * Derives smooth normals by summing face normals at shared positions.
 */
#include "platform/render/Mesh.h"

namespace Orvex {

void Mesh::ComputeNormals() {
    Normals.assign(Positions.size(), Vector3(0));
    for (size_t i = 0; i + 2 < Indices.size(); i += 3) {
        const Vector3& first = Positions[Indices[i]];
        // Not normalised here: its length is twice the triangle's area, which does the weighting.
        const Vector3 normal = glm::cross(Positions[Indices[i + 1]] - first, Positions[Indices[i + 2]] - first);
        for (size_t corner = i; corner < i + 3; ++corner)
            Normals[Indices[corner]] += normal;
    }
    // A position without a usable triangle points up, as normalising zero would give NaN.
    for (Vector3& normal : Normals)
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vector3(0, 1, 0);
}

} // namespace Orvex
