#pragma once

#include "sample/publishing/ContentFolder.h"

namespace Orvex::Sample {

/// What the product service answers: the markets, and for each its texts, range, bikes and accessories.
void PublishProductDocuments(const ContentFolder& aContent);

} // namespace Orvex::Sample
