#pragma once

#include "sample/geometry/Mesh.h"

// Turned, swept and extruded solids. Long faces are divided, so that light baked into vertices has room to vary.
namespace Orvex::Sample::Geometry {

// Turns a profile of (radius, z) points round the z axis. Without aSegments, the radius decides how finely.
Mesh Lathe(const Outline& aProfile, MaterialId aMaterial, int aSegments = 0);
// A flat ring round the z axis.
Mesh Ring(float aInner, float aOuter, float aFromZ, float aToZ, MaterialId aMaterial);
// A cylinder with chamfered ends.
Mesh Rod(Vec3 aFrom, Vec3 aTo, float aRadius, MaterialId aMaterial);
Mesh Tube(const Path& aPath, float aRadius, MaterialId aMaterial);
Mesh Coil(Vec3 aFrom, Vec3 aTo, float aRadius, float aWireRadius, int aTurns, MaterialId aMaterial);

struct BeamStation {
    Vec3 Centre;
    float HalfDepth; // across the path, in the plane that it mainly lies in
    float HalfWidth; // along aSide
};
// A chamfered box section that follows a spline through the stations and changes size on the way.
Mesh Beam(const std::vector<BeamStation>& aStations, MaterialId aMaterial, Vec3 aSide = Z_AXIS);

// Extrudes an outline of (x, y) points along z, with rounded edges and corners.
Mesh Slab(Outline aOutline, float aFromZ, float aToZ, float aBevel, MaterialId aMaterial, float aCornerReach = 0);
Mesh Box(Vec3 aCentre, Vec3 aSize, float aBevel, MaterialId aMaterial);
// A box of twelve triangles, for what is small and many.
Mesh Block(Vec3 aCentre, Vec3 aSize, MaterialId aMaterial);
// Fills an anticlockwise outline at z = 0, facing +z.
Mesh Face(const Outline& aOutline, MaterialId aMaterial);

// Positive for an anticlockwise outline.
float SignedArea(const Outline& aOutline);

} // namespace Orvex::Sample::Geometry
