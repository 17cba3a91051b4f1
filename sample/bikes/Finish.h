#pragma once

#include "sample/geometry/Mesh.h"

namespace Orvex::Sample::Bikes {

// What a surface is made of. The finish also decides which top-level part of a bike a triangle ends up in.
enum Finish : Geometry::MaterialId {
    // These follow the paint.
    PAINT,
    ACCENT,
    // These follow the trim.
    WHEEL,
    FORK,
    CALLIPER,
    SPRING,
    // These are the same on every bike.
    PLASTIC,
    GLOSS,
    CAVITY,
    FRAME,
    ENGINE,
    COVER,
    ALLOY,
    CHROME,
    STEEL,
    TITANIUM,
    BRASS,
    CARBON,
    TYRE,
    VINYL,
    LEATHER,
    FABRIC,
    WHITE,
    SIGNAL,
    LENS,
    LED,
    TAIL_LAMP,
    AMBER,
    DISPLAY,
    READOUT,
    GLASS,
    SMOKED_GLASS,
    FINISH_COUNT,
};

} // namespace Orvex::Sample::Bikes
