#pragma once

#include "baselib/logging/DebugLogger.h"
#include "platform/mvc/Notification.h"

namespace Orvex::ReviewTool::Controller::Commands {

/// The one line that each command of the review tool logs as it runs: its name and what set it off. Bodies are never
/// logged, since a sign-in's holds a password.
inline void LogCommandRun(const char* aCommand, const Notification& aNotification) {
    Vosk::StageLib::Utilities::Logging::DebugLogger::Log(QString(aCommand) + " -> " + aNotification.Name());
}

} // namespace Orvex::ReviewTool::Controller::Commands
