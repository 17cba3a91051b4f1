#pragma once

#include "platform/storage/Json.h"

namespace Orvex::Sample {

/// Which parts of which bundle make up each variant, colour and accessory.
Json MappingDocument();

} // namespace Orvex::Sample
