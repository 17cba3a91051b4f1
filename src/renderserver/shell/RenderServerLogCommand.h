#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::RenderServer::Controller::Commands {

/// Writes the four kinds of log notification, and the socket's errors, to the log.
class RenderServerLogCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::RenderServer::Controller::Commands
