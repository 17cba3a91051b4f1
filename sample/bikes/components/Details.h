#pragma once

#include "sample/bikes/Layout.h"

#include <string_view>

namespace Orvex::Sample::Bikes {

// The head of a screw that sits on a face looking along +z.
Mesh Bolt(Vec3 aSeat, float aRadius = 6);
Mesh BoltCircle(Vec3 aCentre, float aCircleRadius, int aCount, float aRadius = 5);
Path AtDepth(const Outline& aOutline, float aZ);
using Geometry::AtDepth;

// The strokes of the letters O, R, V, E, X and N as convex outlines, in a line centred on the origin.
std::vector<Outline> Strokes(std::string_view aText, float aHeight);
// The maker's name on a surface of the right side and on its mirror image, reading forwards on both.
Mesh NameOnBothSides(const Mesh& aSurface, Vec2 aCentre, float aHeight, float aTilt, MaterialId aFinish);
// The maker's round badge on a surface.
Mesh Roundel(const Mesh& aSurface, Vec2 aCentre, float aRadius);
// Three slanted air outlets in a surface; the first begins at aCorner and each next one aStep further on.
Mesh Gills(const Mesh& aSurface, Vec2 aCorner, Vec2 aStep, float aLength);
Mesh FillerCap(Vec3 aCentre);

} // namespace Orvex::Sample::Bikes
