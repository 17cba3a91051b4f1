#pragma once

#include "platform/render/bundle/BundleContent.h"

namespace Orvex {

/// Turns a .glb file into templates and materials. Throws BundleError, or a JSON exception for malformed JSON.
BundleContent ReadGlb(const QByteArray& aBytes);

} // namespace Orvex
