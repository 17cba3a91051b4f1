/*
 * Runs the download stage as a chain of callbacks. CheckAssetsDownloaded picks the first bundle
 * that is neither loaded nor passed over, Download fetches it, and the outcome leads back to the
 * check. When no bundle is left, the check announces the data and starts the loading of models.
 * ServerProxy holds the passed-over names, which keep the chain from coming back to a bundle that
 * failed.
 */
#include "renderserver/preloading/DataLoadedCommand.h"

#include "baselib/loading/LoadFailures.h"
#include "core/camera/CameraDataProxy.h"
#include "core/loading/AssetBundlesProxy.h"
#include "model/mapping/AssetMappingProxy.h"
#include "renderserver/link/ServerProxy.h"
#include "renderserver/shell/ApplicationState.h"
#include "renderserver/shell/RenderServerNotes.h"

namespace Orvex::RenderServer::Controller::Commands::Prepare {

using namespace Core::Model::Proxies::Loading;
using namespace Vosk::StageLib::Utilities::Loading;
using Model::Proxies::ServerProxy;
using Notes::RenderServerNotes;

namespace {

// Declared ahead because the check and the download handlers call each other.
void CheckAssetsDownloaded(Facade& aFacade);

void HandleDownloaded(Facade& aFacade, const AssetFile& aFile) {
    aFacade.SendNotification(RenderServerNotes::LOG_DEBUG, "Downloading asset completed: " + aFile->AssetBundleName);
    aFacade.RetrieveProxy<AssetBundlesProxy>()->GetAssetFiles();
    // Without this the next check would pick the same bundle again and download it without end.
    if (!aFile->Loaded)
        aFacade.RetrieveProxy<ServerProxy>()->PassOver(aFile->AssetBundleName, "it is not stored after its download");
    CheckAssetsDownloaded(aFacade);
}

void HandleFailed(Facade& aFacade, const AssetFile& aFile, const Failure& aFailure) {
    aFacade.SendNotification(RenderServerNotes::LOG_ERROR, "Exception in CheckAssetsDownloaded: " + aFailure.Message());
    // Trouble with the host ends the preloading; a bundle that arrived but is unfit to store concerns only itself.
    if (aFailure.As<NetworkFailureException>() || aFailure.As<HttpFailureException>())
        return;
    aFacade.RetrieveProxy<ServerProxy>()->PassOver(aFile->AssetBundleName, "it could not be stored");
    CheckAssetsDownloaded(aFacade);
}

void Download(Facade& aFacade, const AssetFile& aFile) {
    aFacade.SendNotification(RenderServerNotes::SET_APPLICATION_STATE, Model::Enums::ApplicationState::DownloadAssets);
    aFacade.SendNotification(RenderServerNotes::LOG_DEBUG, "Download asset: " + aFile->AssetBundleName);
    // The callbacks hold their own copy of aFile, since the list it was picked from is local to
    // the check and may be gone when they run.
    aFacade.RetrieveProxy<AssetBundlesProxy>()->GetAsset(
        aFile->AssetBundleName, aFacade.Guard([&aFacade, aFile] { HandleDownloaded(aFacade, aFile); }),
        aFacade.Guard([&aFacade, aFile](const Failure& aFailure) { HandleFailed(aFacade, aFile, aFailure); }));
}

void CheckAssetsDownloaded(Facade& aFacade) {
    const AssetFiles files = aFacade.RetrieveProxy<AssetBundlesProxy>()->GetAssetFiles();
    // An empty manifest stops here: neither DATA_LOADED nor LOAD_ALL_MODELS is sent.
    if (files.empty())
        return aFacade.SendNotification(RenderServerNotes::LOG_WARNING, "WARNING: No assets in manifest to download?");
    // With A loaded, B passed over and C and D missing, this starts C and returns; D waits for the
    // check that follows C.
    for (const AssetFile& file : files)
        if (!file->Loaded && !aFacade.RetrieveProxy<ServerProxy>()->IsPassedOver(file->AssetBundleName))
            return Download(aFacade, file);

    aFacade.SendNotification(RenderServerNotes::LOG_DEBUG, "OnAllDataLoaded");
    aFacade.SendNotification(RenderServerNotes::DATA_LOADED);
    aFacade.SendNotification(RenderServerNotes::LOAD_ALL_MODELS);
}

} // namespace

void DataLoadedCommand::Execute(const Notification&) {
    // Does nothing while any of the three is still missing, so the command can be run after each
    // of them arrives.
    if (RetrieveProxy<Bikes::Model::Proxies::AssetMappingProxy>()->Loaded() &&
        RetrieveProxy<AssetBundlesProxy>()->Loaded() &&
        RetrieveProxy<Core::Model::Proxies::CameraDataProxy>()->Loaded())
        CheckAssetsDownloaded(GetFacade());
}

} // namespace Orvex::RenderServer::Controller::Commands::Prepare
