#pragma once

#include "sample/publishing/ContentFolder.h"

namespace Orvex::Sample {

/// What it takes to try AR: the marker as an A4 page to print, and a clip of it that can stand in for the camera.
void PublishMarker(const ContentFolder& aContent);

} // namespace Orvex::Sample
