#pragma once

#include "sample/range/Range.h"

namespace Orvex::Sample {

/// A bike as it is dressed for a picture.
struct Outfit {
    const Model* Bike = nullptr;
    size_t ColourIndex = 0;
    /// Accessory keys. What they require or bundle is fitted too.
    QStringList Accessories;

    const Paint& Finish() const { return Bike->Colours[ColourIndex].Finish; }
    /// The parts of the bike's bundle that are shown, in the trim of its dearest variant.
    QStringList Parts() const;
};

} // namespace Orvex::Sample
