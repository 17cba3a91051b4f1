#pragma once

#include "sample/publishing/ContentFolder.h"

namespace Orvex::Sample {

inline constexpr char MATERIALS_BUNDLE[] = "materials";

/// Builds every model's bundle and the shared materials, and lists them with their true sizes and hashes.
void PublishBundles(const ContentFolder& aContent);

} // namespace Orvex::Sample
