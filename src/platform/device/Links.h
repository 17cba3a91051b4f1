#pragma once

#include <QString>

namespace Orvex {

/// Opens a web, mail or telephone link in the user's program for it. Links come from services, so any other scheme
/// is refused. A link that was not opened is logged and answers false.
bool OpenLink(const QString& aLink);

} // namespace Orvex
