#pragma once

#include "platform/storage/Json.h"
#include "sample/range/Wording.h"

namespace Orvex::Sample {

/// The accessories of a model with their rules. It serves every variant: what one cannot take is marked as such.
Json AccessoriesDocument(const Model& aModel, const Wording& aWording);
/// Every article of the market, with the models it fits.
Json CatalogueDocument(const Wording& aWording);

} // namespace Orvex::Sample
