/*
 * Takes one step of the loading of models each time it runs: it requests a single bundle and
 * returns. The LOADED_MODELS_UPDATED notification brings it back with the names cached so far,
 * until none is left to request.
 */
#include "renderserver/preloading/LoadModelsCommand.h"

#include "core/loading/AssetBundlesProxy.h"
#include "renderserver/link/ServerProxy.h"
#include "renderserver/shell/ApplicationState.h"
#include "renderserver/shell/RenderServerNotes.h"

namespace Orvex::RenderServer::Controller::Commands {

using Notes::RenderServerNotes;

void LoadModelsCommand::Execute(const Notification& aNotification) {
    // Stays empty for LOAD_ALL_MODELS, so the first bundle not passed over is requested.
    QStringList cached;
    if (aNotification.Name() == RenderServerNotes::LOAD_ALL_MODELS)
        SendNotification(RenderServerNotes::SET_APPLICATION_STATE, Model::Enums::ApplicationState::CachingAssets);
    else
        cached = aNotification.Body(RenderServerNotes::LOADED_MODELS_UPDATED);

    auto* server = RetrieveProxy<Model::Proxies::ServerProxy>();
    for (const auto& file : RetrieveProxy<Core::Model::Proxies::Loading::AssetBundlesProxy>()->GetAssetFiles())
        if (!cached.contains(file->AssetBundleName) && !server->IsPassedOver(file->AssetBundleName))
            return SendNotification(RenderServerNotes::REQUEST_LOAD_MODEL, file->AssetBundleName);
    // Reached also when the list of files is empty.
    server->SetServerReady(true);
}

} // namespace Orvex::RenderServer::Controller::Commands
