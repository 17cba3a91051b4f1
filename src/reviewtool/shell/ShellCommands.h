#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::ReviewTool::Controller::Commands {

/// Moves to another screen; the current one changes nothing.
class SetApplicationStateCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// The review tool loads nothing at start: it reports the load done and has the saved login checked.
class DataLoadedCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// One frame after the start, raises the busy indicator and asks for the start-up data.
class ApplicationStartedCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::ReviewTool::Controller::Commands
