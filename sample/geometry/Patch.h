#pragma once

#include "sample/geometry/Mesh.h"

#include <set>

namespace Orvex::Sample::Geometry {

// A free-form surface, lofted through character lines of equally many knots. It is drawn on the +z side and faces
// away from the mirror plane. A place on it is (u, v): u counts the knots along a line, v counts the lines.
struct Patch {
    std::vector<Path> Lines;
    std::vector<MaterialId> Strips; // of the band after each line; the last one goes on for the remaining bands
    std::set<int> Creases;          // the lines that are sharp edges
    std::set<int> Folds;            // the knots at which every line has a corner

    Vec3 At(Vec2 aPlace) const;
    // The path on the surface through the places.
    Path Trace(const Outline& aPlaces) const;
    // With the far end of every line folded in to the mirror plane.
    Patch Capped() const;

    // The outer skin alone, for a body that is never seen from inside.
    Mesh Sheet() const;
    // The skin with a lining and with its free edges turned in, as a moulded panel has them.
    Mesh Panel(MaterialId aLining, float aLip = 9) const;
};

} // namespace Orvex::Sample::Geometry
