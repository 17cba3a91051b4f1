/*
 * Declares the builders of a bike's luggage and of its carriers, each returning a mesh placed from
 * the given layout.
 */
#pragma once

#include "sample/bikes/Layout.h"

namespace Orvex::Sample::Bikes {

Mesh LuggageRack(const Layout& aBike);
Mesh TopBox(const Layout& aBike);
Mesh TopBoxPad(const Layout& aBike);
Mesh PannierFrames(const Layout& aBike);
Mesh HardPanniers(const Layout& aBike);
Mesh FabricPanniers(const Layout& aBike);
Mesh BagOnTank(const Layout& aBike);
Mesh BagOnPillion(const Layout& aBike);

} // namespace Orvex::Sample::Bikes
