#include "model/state/SetMenuStateCommand.h"

#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::Controller::Commands {

void SetMenuStateCommand::Execute(const Notification& aNotification) {
    RetrieveProxy<Model::Proxies::ApplicationProxy>()->SetMenu(aNotification.Body<Model::Enums::MenuState>());
}

} // namespace Orvex::Bikes::Controller::Commands
