#pragma once

#include "sample/range/Range.h"

namespace Orvex::Sample {

/// A bike of the sample range as a review shows it.
struct BikeConfiguration {
    const Model* BikeModel = nullptr;
    const Variant* BikeVariant = nullptr;
    const Colour* BikeColour = nullptr;
    /// Keys of the fitted accessories; those they require come along.
    QStringList Accessories;

    /// Throws std::invalid_argument for an id that the range lacks, or an accessory that does not fit.
    static BikeConfiguration Make(const QString& aModel, const QString& aVariant, const QString& aColour,
                                  const QStringList& aAccessories);

    /// The top-level objects of the model's bundle that make up this bike, and no others.
    QStringList Parts() const;
};

} // namespace Orvex::Sample
