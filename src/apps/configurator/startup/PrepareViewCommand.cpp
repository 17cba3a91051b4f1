#include "apps/configurator/startup/PrepareViewCommand.h"

#include "platform/scene/Scene.h"

namespace Orvex::Bikes::Controller::Commands::Prepare {

void PrepareViewCommand::Execute(const Notification&) {}

} // namespace Orvex::Bikes::Controller::Commands::Prepare
