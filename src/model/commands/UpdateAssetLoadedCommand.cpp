#include "model/commands/UpdateAssetLoadedCommand.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/bike/BikeProxy.h"
#include "model/commands/TextBody.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {

using Model::Enums::ModelState;
using Model::Proxies::BikeProxy;
using Notes::OrvexBikesNotes;

void UpdateAssetLoadedCommand::Execute(const Notification& aNotification) {
    const bool isLoaded = aNotification.Name() == OrvexBikesNotes::ASSETBUNDLE_DOWNLOADED;
    if (!isLoaded && aNotification.Name() != OrvexBikesNotes::ASSETBUNDLE_DELETED)
        return;
    for (const auto& model : BikeProxy::ModelList(RetrieveProxy<BikeProxy>()->Models())) {
        if (model->AssetBundleName != TextBody(aNotification))
            continue;
        model->AssetBundleLoaded = isLoaded;
        model->SetState(isLoaded ? ModelState::Loaded : ModelState::NotLoaded);
    }
}

} // namespace Orvex::Bikes::Controller::Commands::Configuration
