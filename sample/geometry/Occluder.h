#pragma once

#include "sample/geometry/Mesh.h"

namespace Orvex::Sample::Geometry {

// Knows from which directions of the sky a mesh hides a point, by a depth map for each direction.
class Occluder {
public:
    explicit Occluder(const Mesh& aMesh);

    bool Hides(Vec3 aPoint, std::size_t aDirection) const;

private:
    Vec3 ToMap(Vec3 aPoint, std::size_t aDirection) const;

    Vec3 _Centre;
    int _Size;
    std::vector<std::vector<float>> _DepthMaps;
};

// Sets the Light of every vertex to the share of the sky that the occluders leave it.
void BakeAmbientLight(Mesh& aMesh, const std::vector<const Occluder*>& aOccluders);

} // namespace Orvex::Sample::Geometry
