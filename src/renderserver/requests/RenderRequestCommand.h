#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::RenderServer::Controller::Commands::Rendering {

/// Passes the events of the queue on to it, and starts it whenever it is free.
class RenderRequestCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::RenderServer::Controller::Commands::Rendering
