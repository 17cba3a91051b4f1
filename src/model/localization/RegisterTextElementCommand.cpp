#include "model/localization/RegisterTextElementCommand.h"

#include "model/localization/LocalizationProxy.h"

namespace Orvex::Bikes::Controller::Commands {

void RegisterTextElementCommand::Execute(const Notification& aNotification) {
    RetrieveProxy<Model::Proxies::LocalizationProxy>()->RegisterChild(aNotification.Body<Model::VO::TextVO>());
}

} // namespace Orvex::Bikes::Controller::Commands
