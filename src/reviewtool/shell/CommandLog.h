#pragma once

#include "platform/mvc/Notification.h"

#include <QDebug>

namespace Orvex::ReviewTool::Controller::Commands {

/// The one line that each command of the review tool logs as it runs: its name and what set it off. Bodies are never
/// logged, since a sign-in's holds a password.
inline void LogCommandRun(const char* aCommand, const Notification& aNotification) {
    qWarning().noquote() << QString(aCommand) + " -> " + aNotification.Name();
}

} // namespace Orvex::ReviewTool::Controller::Commands
