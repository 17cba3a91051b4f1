#pragma once

#include "sample/publishing/ContentFolder.h"

namespace Orvex::Sample {

/// The documents of the static data host, apart from the bundles' manifest.
void PublishDataDocuments(const ContentFolder& aContent);

} // namespace Orvex::Sample
