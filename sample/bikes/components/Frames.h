#pragma once

#include "sample/bikes/Layout.h"

namespace Orvex::Sample::Bikes {

// Each frame comes with the footrests and pedals.
Mesh TwinSparFrame(const Layout& aBike, MaterialId aFinish);
Mesh TrellisFrame(const Layout& aBike, MaterialId aFinish);
Mesh CradleFrame(const Layout& aBike);

// What holds up the rear of a modern bike: swing arm, central shock absorber, subframe and pillion footrests.
Mesh MonoshockRear(const Layout& aBike, MaterialId aArmFinish);

} // namespace Orvex::Sample::Bikes
