#pragma once

#include "sample/bikes/Layout.h"
#include "sample/geometry/Patch.h"

namespace Orvex::Sample::Bikes {

// A lamp with a lens in a bright collar, facing +x.
Mesh Projector(Vec3 aCentre, float aRadius);
// Fits out the recessed band aBand of a front cowl: a running light along its edges from knot aFrom to knot aTo,
// and a projector at each of aProjectors.
Mesh LampUnit(const Patch& aCowl, int aBand, float aFrom, float aTo, const std::vector<float>& aProjectors,
              float aRadius);
// A round lamp in a bowl, facing +x.
Mesh RoundLamp(Vec3 aCentre, float aRadius, MaterialId aBowlFinish);
// A pair of indicators on stalks, the right one growing from aRoot.
Mesh Indicators(Vec3 aRoot);
// The number plate with the rear indicators, on an arm from aRoot to the top of the plate.
Mesh PlateHanger(Vec3 aRoot, Vec3 aPlate);

} // namespace Orvex::Sample::Bikes
