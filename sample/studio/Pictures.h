#pragma once

#include "sample/publishing/ContentFolder.h"

namespace Orvex::Sample {

/// Every picture that a document points at, and the contact sheet. Needs the bundles.
void PublishPictures(const ContentFolder& aContent);

} // namespace Orvex::Sample
