/*
 * Hands the body of the REMOVE_MODEL notification to AssetBundlesProxy for removal; the command
 * keeps no state and leaves the current bike alone.
 */
#include "model/commands/DeselectModelCommand.h"

#include "core/loading/AssetBundlesProxy.h"
#include "core/notes/OrvexCoreNotes.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {

void DeselectModelCommand::Execute(const Notification& aNotification) {
    RetrieveProxy<Core::Model::Proxies::Loading::AssetBundlesProxy>()->RemoveAsset(
        aNotification.Body(Core::Controller::Notes::OrvexCoreNotes::REMOVE_MODEL));
}

} // namespace Orvex::Bikes::Controller::Commands::Configuration
