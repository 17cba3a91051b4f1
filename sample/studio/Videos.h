#pragma once

#include "sample/publishing/ContentFolder.h"

namespace Orvex::Sample {

/// The splash video, each onboarding for a phone and for a tablet, and the films of the media lists with their pages.
/// Needs the bundles.
void PublishVideos(const ContentFolder& aContent);

} // namespace Orvex::Sample
