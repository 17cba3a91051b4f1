#pragma once

#include "sample/bikes/Layout.h"

namespace Orvex::Sample::Bikes {

// The fork with its clamps and brake hoses.
Mesh Fork(const Layout& aBike);
// A mudguard that follows a tyre from one angle to another, counted from straight ahead over the top.
Mesh Mudguard(const WheelLayout& aWheel, float aFrom, float aTo, float aGap, MaterialId aFinish);
// The front mudguard with the wings that fix it to the fork.
Mesh FrontMudguard(const Layout& aBike, MaterialId aFinish);
Mesh ShockAbsorber(Vec3 aTop, Vec3 aBottom, float aRadius);
// The swing arm with the chain drive.
Mesh SwingArm(const Layout& aBike, MaterialId aFinish);

} // namespace Orvex::Sample::Bikes
