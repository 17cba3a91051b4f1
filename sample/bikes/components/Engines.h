#pragma once

#include "sample/bikes/Layout.h"

namespace Orvex::Sample::Bikes {

// A liquid-cooled engine with its radiator, air box and the exhaust up to the silencer's inlet.
Mesh InlineEngine(const Layout& aBike);
// An upright air-cooled twin with a pipe down each side.
Mesh FinnedTwin(const Layout& aBike);
// A scooter's engine and belt case, which are also its swing arm.
Mesh ScooterDrive(const Layout& aBike);

} // namespace Orvex::Sample::Bikes
