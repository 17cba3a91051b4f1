#pragma once

#include "sample/bikes/Layout.h"
#include "sample/geometry/Patch.h"

namespace Orvex::Sample::Bikes {

// A lamp with a lens in a bright collar, facing +x.
Mesh Projector(Vec3 aCentre, float aRadius);
// An oblong lamp in a dark bezel, facing +x.
Mesh LampModule(Vec3 aCentre, float aWidth, float aHeight);
// A running light along the upper edge of the recessed band aBand of a front cowl, from knot aFrom to knot aTo.
Mesh RunningLight(const Patch& aCowl, int aBand, float aFrom, float aTo);
// A round lamp in a bowl, facing +x.
Mesh RoundLamp(Vec3 aCentre, float aRadius, MaterialId aBowlFinish);
// A pair of indicators on stalks, the right one growing from aRoot.
Mesh Indicators(Vec3 aRoot);
// The number plate with the rear indicators, on an arm from aRoot to the top of the plate.
Mesh PlateHanger(Vec3 aRoot, Vec3 aPlate);

} // namespace Orvex::Sample::Bikes
