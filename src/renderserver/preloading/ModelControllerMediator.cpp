/*
 * Connects the notifications with the controller that holds the models. A load request waits one
 * frame, fetches the bundle and hands it to the controller, whose OnModelLoaded then leads to
 * HandleModelLoaded. That reports the cached names, on which the next request depends, so one
 * model is loaded at a time.
 */
#include "renderserver/preloading/ModelControllerMediator.h"

#include "renderserver/link/ServerProxy.h"
#include "renderserver/requests/RequestModelUpdateVO.h"
#include "renderserver/shell/ApplicationProxy.h"

namespace Orvex::RenderServer::View::Mediators {

void ModelControllerMediator::OnRegister() {
    _ModelController = SceneObject::Create("ModelRenderController")->AddComponent<Components::ModelRenderController>();
    _ModelController->OnModeReady =
        Guard([this](bool aIsReady) { SendNotification(Notes::UPDATED_BIKE_CONFIGURATION, aIsReady); });
}

QStringList ModelControllerMediator::ListNotificationInterests() const {
    return BaseMediator::ListNotificationInterests() << Notes::REQUEST_LOAD_MODEL << Notes::REQUEST_UPDATE_BIKE;
}

void ModelControllerMediator::HandleNotification(const Notification& aNotification) {
    BaseMediator::HandleNotification(aNotification);
    if (aNotification.Name() == Notes::REQUEST_LOAD_MODEL) {
        LoadModel(aNotification.Body(Notes::REQUEST_LOAD_MODEL));
    } else if (aNotification.Name() == Notes::REQUEST_UPDATE_BIKE) {
        const Model::VO::RequestModelUpdateVO& update = aNotification.Body(Notes::REQUEST_UPDATE_BIKE);
        _ModelController->UpdateBike(update.AssetBundle, update.Parts);
    }
}

void ModelControllerMediator::LoadModel(const QString& aBundleName) {
    // Added before the bundle is fetched, so that it is in place when AddModel runs. It binds the
    // name, which the event itself does not pass.
    _ModelController->OnModelLoaded.Add(this, [this, aBundleName] { HandleModelLoaded(aBundleName); });
    RetrieveProxy<Model::Proxies::ApplicationProxy>()->ApplicationBehaviour().WaitOneFrame(
        Guard([this, aBundleName] { FetchBundle(aBundleName); }));
}

void ModelControllerMediator::FetchBundle(const QString& aBundleName) {
    TheAssetBundlesProxy()
        ->GetAssetBundle(aBundleName)
        .Then(Guard([this](const std::shared_ptr<AssetBundle>& aBundle) { _ModelController->AddModel(aBundle); }))
        .Catch(Guard([this, aBundleName] { _ModelController->AddModel(aBundleName); }));
}

void ModelControllerMediator::HandleModelLoaded(const QString& aBundleName) {
    // Each load adds a handler of its own. If the old one stayed, the second load would also run
    // it, with the first bundle's name.
    _ModelController->OnModelLoaded.Clear();
    const QStringList cached = _ModelController->GetCachedBundleNames();
    // Passed over before the notification below goes out, or the same bundle would be requested
    // again.
    if (!cached.contains(aBundleName))
        RetrieveProxy<Model::Proxies::ServerProxy>()->PassOver(aBundleName, "it could not be opened");
    SendNotification(Notes::LOADED_MODELS_UPDATED, cached);
}

} // namespace Orvex::RenderServer::View::Mediators
