#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::RenderServer::Controller::Commands {

/// Asks for the next bundle to be made into a model; with none left, the server is ready.
class LoadModelsCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::RenderServer::Controller::Commands
