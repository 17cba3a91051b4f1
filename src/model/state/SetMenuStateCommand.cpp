/*
 * Hands the menu state carried by the SET_MENU_STATE note to ApplicationProxy, where BackCommand
 * reads it to choose the opposite.
 */
#include "model/state/SetMenuStateCommand.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::Controller::Commands {

void SetMenuStateCommand::Execute(const Notification& aNotification) {
    RetrieveProxy<Model::Proxies::ApplicationProxy>()->SetMenu(
        aNotification.Body(Notes::OrvexBikesNotes::SET_MENU_STATE));
}

} // namespace Orvex::Bikes::Controller::Commands
