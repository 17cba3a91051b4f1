/*
 * Registers the packed resource file; if that fails, it warns and carries on.
 */
#include "core/configuration/PackedContent.h"

#include <QResource>

namespace Orvex::Core {

void MountPackedContent() {
    if (!QResource::registerResource(ORVEX_PACKED_CONTENT))
        qWarning("No packed content at %s", ORVEX_PACKED_CONTENT);
}

} // namespace Orvex::Core
