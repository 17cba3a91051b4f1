#pragma once

#include "sample/bikes/Layout.h"

namespace Orvex::Sample::Bikes {

// The windscreen, drawn out to aHeight times its standard height.
Mesh Windscreen(const Layout& aBike, float aHeight, MaterialId aGlass);

} // namespace Orvex::Sample::Bikes
