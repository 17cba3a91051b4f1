#pragma once

#include <QLoggingCategory>

namespace Vosk::StageLib::Utilities::Loading {

/// The lines that every healthy load writes, category "orvex.load". They are silent unless QT_LOGGING_RULES or an
/// application's debug logs switch them on; what goes wrong is logged outside this category.
QLoggingCategory& LoadLog();

} // namespace Vosk::StageLib::Utilities::Loading
