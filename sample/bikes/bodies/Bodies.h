#pragma once

#include "sample/bikes/Layout.h"

namespace Orvex::Sample::Bikes {

// Each is a whole bike but for its wheels, hand controls and the parts that an accessory can replace.
Mesh SportsBody(const Layout& aBike);
Mesh AdventureBody(const Layout& aBike);
Mesh TourerBody(const Layout& aBike);
Mesh NakedBody(const Layout& aBike);
Mesh ScramblerBody(const Layout& aBike);
Mesh ScooterBody(const Layout& aBike);

} // namespace Orvex::Sample::Bikes
