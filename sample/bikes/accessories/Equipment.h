#pragma once

#include "sample/bikes/Layout.h"

namespace Orvex::Sample::Bikes {

Mesh CrashBars(const Layout& aBike);
Mesh CrashPads(const Layout& aBike);
Mesh SumpGuard(const Layout& aBike);
// Shells in front of the grips, or slim lever guards on a bike with clip-ons.
Mesh GripGuards(const Layout& aBike);
Mesh AuxiliaryLamps(const Layout& aBike);
Mesh NavigationUnit(const Layout& aBike);

} // namespace Orvex::Sample::Bikes
