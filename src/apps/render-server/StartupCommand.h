#pragma once

#include "platform/mvc/MacroCommand.h"

namespace Orvex::RenderServer::Controller::Commands::Prepare {

/// Registers the commands, the proxies and the mediators, in that order, and starts the loads.
class StartupCommand : public MacroCommand {
protected:
    void InitializeMacroCommand() override;
};

} // namespace Orvex::RenderServer::Controller::Commands::Prepare
