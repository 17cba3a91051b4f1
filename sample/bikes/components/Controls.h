#pragma once

#include "sample/bikes/Layout.h"

namespace Orvex::Sample::Bikes {

// Grips, switches and levers.
Mesh HandControls(const Layout& aBike);
// A one-piece handlebar on risers.
Mesh Handlebar(const Layout& aBike, MaterialId aFinish);
Mesh ClipOns(const Layout& aBike);
// A pair of angular mirrors on stalks; aHead is the middle of the right one.
Mesh Mirrors(Vec3 aFoot, Vec3 aHead, MaterialId aFinish);
Mesh RoundMirrors(Vec3 aFoot, Vec3 aHead);
// Where a mirror's stalk stands on the handlebar.
Vec3 MirrorFoot(const Layout& aBike);
// A colour display that faces the rider, with the post it stands on.
Mesh Display(Vec3 aCentre, float aWidth);
Mesh Dials(Vec3 aCentre);

} // namespace Orvex::Sample::Bikes
