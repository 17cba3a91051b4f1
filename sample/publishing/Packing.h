#pragma once

#include "sample/publishing/ContentFolder.h"

namespace Orvex::Sample {

/// Compiles what the applications carry with them into one resource file: the data host's documents, one model and
/// the splash video. Packs what the folder holds of these, so it comes last.
void PackContent(const ContentFolder& aContent);

} // namespace Orvex::Sample
