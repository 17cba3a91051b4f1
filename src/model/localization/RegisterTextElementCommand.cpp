/*
 * Passes the text in the notification's body to LocalizationProxy::RegisterChild, which keeps it
 * for later language changes and fills it at once if texts are loaded.
 */
#include "model/localization/RegisterTextElementCommand.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/localization/LocalizationProxy.h"
#include "model/localization/TextVO.h"

namespace Orvex::Bikes::Controller::Commands {

void RegisterTextElementCommand::Execute(const Notification& aNotification) {
    RetrieveProxy<Model::Proxies::LocalizationProxy>()->RegisterChild(
        aNotification.Body(Notes::OrvexBikesNotes::REGISTER_TEXT));
}

} // namespace Orvex::Bikes::Controller::Commands
