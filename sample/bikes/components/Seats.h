#pragma once

#include "sample/bikes/Layout.h"

namespace Orvex::Sample::Bikes {

Mesh RiderSeat(const Layout& aBike);
Mesh PillionSeat(const Layout& aBike);
// A thicker rider's seat with ribs and bright piping.
Mesh PaddedSeat(const Layout& aBike);
// A painted hump in place of the pillion seat.
Mesh PillionCowl(const Layout& aBike);

} // namespace Orvex::Sample::Bikes
