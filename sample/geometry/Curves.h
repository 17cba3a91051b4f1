#pragma once

#include "sample/geometry/Mesh.h"

#include <set>

namespace Orvex::Sample::Geometry {

// The point of the spline through aKnots at aPosition, which counts knots from 0. The spline has a corner at each
// knot named in aCorners. An end on the mirror plane meets its mirror image smoothly unless it is named too.
Vec3 SplinePoint(const Path& aKnots, float aPosition, const std::set<int>& aCorners = {});

// A smooth path through the knots.
Path Spline(const Path& aKnots, int aStepsPerSpan = 6);
// Straight runs joined by bends that begin aReach before each corner, as a tube bender makes them.
Path Bent(const Path& aCorners, float aReach);
// A path that begins on the +z side and ends there, continued through its own mirror image.
Path Symmetric(const Path& aHalf);
// Points on a circle round the origin, from one angle to another.
Outline Arc(float aRadius, float aFrom, float aTo, int aSteps);

} // namespace Orvex::Sample::Geometry
