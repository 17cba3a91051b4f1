#pragma once

#include "sample/bikes/Layout.h"

namespace Orvex::Sample::Bikes {

Mesh StandardSilencer(const Layout& aBike);
// A shorter, six-sided can with a riveted sleeve.
Mesh SportSilencer(const Layout& aBike, MaterialId aSleeve, MaterialId aEndCap);

} // namespace Orvex::Sample::Bikes
