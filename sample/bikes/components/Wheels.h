#pragma once

#include "sample/bikes/Layout.h"

namespace Orvex::Sample::Bikes {

// Both wheels with their tyres and brakes.
Mesh Wheels(const Layout& aBike);
Mesh RimTape(const Layout& aBike);

// A floating disc round the z axis.
Mesh BrakeDisc(float aRadius);
// The outer half of a calliper, for a disc at z = 0 whose edge it straddles on the +x axis.
Mesh CalliperHalf(float aDiscRadius);
// A band of a disc between two radii, aHalfAngle to either side of the +x axis.
Outline Sector(float aInner, float aOuter, float aHalfAngle);

} // namespace Orvex::Sample::Bikes
