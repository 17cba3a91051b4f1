/*
 * Lists the steps of the start-up in the order they have to run.
 */
#include "apps/configurator/startup/StartupCommand.h"

#include "apps/configurator/startup/LogApplicationStartedCommand.h"
#include "apps/configurator/startup/PrepareControllerCommand.h"
#include "apps/configurator/startup/PrepareModelCommand.h"
#include "apps/configurator/startup/PrepareViewCommand.h"

namespace Orvex::Bikes::Controller::Commands {

// Commands come first, then proxies, then the mediators that may need both; the loads start last,
// when their listeners exist.
void StartupCommand::InitializeMacroCommand() {
    AddSubCommand<Prepare::PrepareControllerCommand>();
    AddSubCommand<Prepare::PrepareModelCommand>();
    AddSubCommand<Prepare::PrepareViewCommand>();
    AddSubCommand<LogApplicationStartedCommand>();
}

} // namespace Orvex::Bikes::Controller::Commands
