/*
 * Creates the model controller, hidden at first, and drives it by notifications. A load clears the
 * old model, waits a frame, fetches the bundle and adds the model; the controller's loaded event
 * then announces the bike to the other mediators. Showing and hiding follow the Review state
 * through BaseMediator.
 */
#include "reviewtool/view/ModelControllerMediator.h"

#include "core/loading/AssetBundlesProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "platform/render/bundle/AssetBundle.h"

namespace Orvex::ReviewTool::View::Mediators {

using Bikes::Controller::Notes::OrvexBikesNotes;
using Bikes::View::Components::ModelController;

void ModelControllerMediator::OnRegister() {
    // With ViewState left at None the base class would ignore the state changes.
    ViewState = ApplicationState::Review;
    _ModelController = ModelController::Create();
    _ModelController->Hide();
}

QStringList ModelControllerMediator::ListNotificationInterests() const {
    // The base's list is extended, not replaced, or APPLICATION_STATE_CHANGED would no longer
    // arrive.
    return BaseMediator::ListNotificationInterests()
           << Notes::REQUEST_UPDATE_BIKE << Notes::UPDATE_BIKE_CONFIG << Notes::REQUEST_SELECT_SESSION;
}

void ModelControllerMediator::HandleNotification(const Notification& aNotification) {
    BaseMediator::HandleNotification(aNotification);
    const QString& name = aNotification.Name();
    if (name == Notes::REQUEST_UPDATE_BIKE) {
        LoadModel(aNotification.Body(Notes::REQUEST_UPDATE_BIKE));
    } else if (name == Notes::REQUEST_SELECT_SESSION) {
        // The last session's bike must not stand in for the next one's.
        _ModelController->ClearModel();
    } else if (name == Notes::UPDATE_BIKE_CONFIG) {
        // An update that comes with no current model is not kept for later.
        if (_ModelController->CurrentModel().isEmpty())
            qWarning("CurrentModel is null");
        else
            _ModelController->UpdateBike(_ModelController->CurrentModel(),
                                         aNotification.Body(Notes::UPDATE_BIKE_CONFIG));
    }
}

void ModelControllerMediator::LoadModel(const QString& aBundleName) {
    _ModelController->ClearModel();
    // Added before the load starts, so its end cannot be missed. The handler clears the event when
    // it runs, as the next load adds its own; Clear takes no account of who added a handler.
    _ModelController->OnModelLoaded.Add(this, [this] {
        _ModelController->OnModelLoaded.Clear();
        // The bike is announced first, so PREFAB_READY goes out ahead of BIKE_MODEL_LOADED.
        if (SceneObject* bike = _ModelController->BikeInstance())
            SendNotification(OrvexBikesNotes::PREFAB_READY, bike);
        SendNotification(Notes::BIKE_MODEL_LOADED);
    });
    // The name is copied into the callbacks, because the reference may no longer be valid a frame
    // later.
    TheApplicationProxy()->ApplicationBehaviour().WaitOneFrame(Guard([this, aBundleName] {
        // A fetched bundle is added as it is; if the fetch fails, the controller gets the bundle's
        // name instead.
        RetrieveProxy<Core::Model::Proxies::Loading::AssetBundlesProxy>()
            ->GetAssetBundle(aBundleName)
            .Then(Guard([this](const std::shared_ptr<AssetBundle>& aBundle) { _ModelController->AddModel(aBundle); }))
            .Catch(Guard([this, aBundleName] { _ModelController->AddModel(aBundleName); }));
    }));
}

} // namespace Orvex::ReviewTool::View::Mediators
