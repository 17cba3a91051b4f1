/*
 * Copies the outcome of a bundle download or deletion to the models that use the bundle. Other
 * notifications are ignored.
 */
#include "model/commands/UpdateAssetLoadedCommand.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/bike/BikeProxy.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {

using Model::Enums::ModelState;
using Model::Proxies::BikeProxy;
using Notes::OrvexBikesNotes;

void UpdateAssetLoadedCommand::Execute(const Notification& aNotification) {
    const bool isLoaded = aNotification.Name() == OrvexBikesNotes::ASSETBUNDLE_DOWNLOADED;
    if (!isLoaded && aNotification.Name() != OrvexBikesNotes::ASSETBUNDLE_DELETED)
        return;
    const QString& bundle =
        aNotification.Body(isLoaded ? OrvexBikesNotes::ASSETBUNDLE_DOWNLOADED : OrvexBikesNotes::ASSETBUNDLE_DELETED);
    for (const auto& model : BikeProxy::ModelList(RetrieveProxy<BikeProxy>()->Models())) {
        // Models can share a bundle, so the loop goes on after a match.
        if (model->AssetBundleName != bundle)
            continue;
        // The flag and the state change together; SelectModelCommand reads the flag to decide
        // whether a default bike must be prepared.
        model->AssetBundleLoaded = isLoaded;
        model->SetState(isLoaded ? ModelState::Loaded : ModelState::NotLoaded);
    }
}

} // namespace Orvex::Bikes::Controller::Commands::Configuration
