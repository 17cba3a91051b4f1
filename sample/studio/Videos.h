#pragma once

#include "sample/publishing/ContentFolder.h"

namespace Orvex::Sample {

/// The splash video, and each onboarding for a phone and for a tablet. Needs the bundles.
void PublishVideos(const ContentFolder& aContent);

} // namespace Orvex::Sample
