#pragma once

#include "sample/geometry/Mesh.h"

namespace Orvex::Sample::Geometry {

// The piece of aSurface that lies within a convex outline when seen from +z, lifted a little off it: a graphic that
// follows every curve and crease. One decal goes over another by a higher aLayer.
Mesh Decal(const Mesh& aSurface, Outline aOutline, MaterialId aMaterial, int aLayer = 1);
// The same seen from above, with an outline of (x, z) points.
Mesh TopDecal(const Mesh& aSurface, const Outline& aOutline, MaterialId aMaterial, int aLayer = 1);

} // namespace Orvex::Sample::Geometry
