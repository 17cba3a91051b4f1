#pragma once

#include "sample/bikes/Layout.h"
#include "sample/geometry/GlbWriter.h"

namespace Orvex::Sample::Bikes {

// The moving pieces of a technology close-up, round the origin, and how much they are enlarged to fill the scene.
struct Exhibit {
    std::vector<MovingPiece> Pieces;
    float Enlargement;
    float Seconds;
};

Exhibit BuildExhibit(Technology aTechnology, int aCylinders);

} // namespace Orvex::Sample::Bikes
