#include "model/commands/DeselectModelCommand.h"

#include "core/loading/AssetBundlesProxy.h"
#include "model/commands/TextBody.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {

void DeselectModelCommand::Execute(const Notification& aNotification) {
    RetrieveProxy<Core::Model::Proxies::Loading::AssetBundlesProxy>()->RemoveAsset(TextBody(aNotification));
}

} // namespace Orvex::Bikes::Controller::Commands::Configuration
