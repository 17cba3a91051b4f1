/*
 * Declares the start-up macro, whose work is done by its subcommands.
 */
#pragma once

#include "platform/mvc/MacroCommand.h"

namespace Orvex::Bikes::Controller::Commands {

class StartupCommand : public MacroCommand {
protected:
    void InitializeMacroCommand() override;
};

} // namespace Orvex::Bikes::Controller::Commands
