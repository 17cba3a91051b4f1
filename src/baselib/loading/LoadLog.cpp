/*
 * Creates the category on first use, enabled by default only from critical messages up.
 */
#include "baselib/loading/LoadLog.h"

namespace Vosk::StageLib::Utilities::Loading {

QLoggingCategory& LoadLog() {
    static QLoggingCategory category("orvex.load", QtCriticalMsg);
    return category;
}

} // namespace Vosk::StageLib::Utilities::Loading
