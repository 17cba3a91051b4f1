#pragma once

#include "platform/mvc/MacroCommand.h"

namespace Orvex::ReviewTool::Controller::Commands {

/// Registers the commands, the proxies and the mediators, in that order, and starts the tool.
class StartupCommand : public MacroCommand {
protected:
    void InitializeMacroCommand() override;
};

} // namespace Orvex::ReviewTool::Controller::Commands
