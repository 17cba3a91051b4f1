/*
 * Runs the 3D part of the review screen through three mediators that talk by notifications. A
 * request to update the bike makes ModelControllerMediator load a model and send PREFAB_READY, and
 * ViewControllerMediator hands that bike to its view controller. A change of the view controller's
 * scene texture goes out as SCENE_TEXTURE_CHANGED, and SceneImageMediator puts the texture into
 * its container. All three take Review as their ViewState and start hidden or inactive.
 */
#include "reviewtool/view/ViewMediators.h"

#include "core/loading/AssetBundlesProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/bundle/AssetBundle.h"

namespace Orvex::ReviewTool::View::Mediators {

using Bikes::Controller::Notes::OrvexBikesNotes;
using Bikes::View::Components::ModelController;
using Bikes::View::Components::Cameras::CameraPose;
using Bikes::View::Components::Viewcontroller::ViewController;
using Bikes::View::Enums::InteractionMode;
using Bikes::View::Enums::RenderingMode;

// The object stays inactive until HandleStateChanged sees the Review state. The view is centred
// again both on a double tap and when the object has left it.
void ViewControllerMediator::OnRegister() {
    ViewState = ApplicationState::Review;
    _ViewController = ViewController::Create();
    _ViewController->Object()->SetActive(false);
    _ViewController->ObjectWentOutOfView.Add(this, [this] { _ViewController->CenterView(); });
    _ViewController->DoubleTap.Add(this, [this] { _ViewController->CenterView(); });
    _ViewController->SceneTextureChanged.Add(
        this, [this] { SendNotification(OrvexBikesNotes::SCENE_TEXTURE_CHANGED, _ViewController->SceneTexture()); });
}

QStringList ViewControllerMediator::ListNotificationInterests() const {
    return BaseMediator::ListNotificationInterests()
           << OrvexBikesNotes::PREFAB_READY << Notes::SET_CAMERA_INTERACTION << Notes::SET_CAMERA_TRANSFORM;
}

// PREFAB_READY is taken even while the object is inactive, so a model that finishes loading early
// is not lost, whereas the two camera notes are dropped then.
void ViewControllerMediator::HandleNotification(const Notification& aNotification) {
    const QString& name = aNotification.Name();
    const bool isOn = _ViewController->Object()->IsActive();
    if (name == Notes::APPLICATION_STATE_CHANGED) {
        HandleStateChanged(aNotification.Body<ApplicationState>());
    } else if (name == OrvexBikesNotes::PREFAB_READY) {
        _ViewController->SetBikeInstance(aNotification.BodyOr<SceneObject*>());
    } else if (name == Notes::SET_CAMERA_INTERACTION) {
        if (isOn && _ViewController->InteractionMode() != InteractionMode::None)
            _ViewController->EnableCameraController(aNotification.Body<bool>());
    } else if (name == Notes::SET_CAMERA_TRANSFORM) {
        // A note without a pose changes nothing, and a pose sent while the view is off is not kept
        // for later.
        if (const auto pose = aNotification.BodyOr<CameraPose>(); pose && isOn)
            _ViewController->SetInteractionMode(InteractionMode::Explore, pose);
    }
}

void ViewControllerMediator::HandleStateChanged(ApplicationState aState) {
    if (aState != ApplicationState::Review) {
        _ViewController->SetInteractionMode(InteractionMode::None);
        _ViewController->SetQuality(0);
        _ViewController->Object()->SetActive(false);
        return;
    }
    _ViewController->Object()->SetActive(true);
    // A controller that already renders in Explore just has its interaction mode set, with no
    // pose; otherwise the rendering mode is changed first.
    if (_ViewController->RenderingMode() == RenderingMode::Explore) {
        _ViewController->SetInteractionMode(InteractionMode::Explore, nullptr);
    } else {
        _ViewController->SetRenderingMode(RenderingMode::Explore);
        _ViewController->SetInteractionMode(InteractionMode::Explore);
    }
    _ViewController->SetQuality(RenderSettings::HIGHEST_QUALITY);
}

void ModelControllerMediator::OnRegister() {
    ViewState = ApplicationState::Review;
    _ModelController = ModelController::Create();
    _ModelController->Hide();
}

QStringList ModelControllerMediator::ListNotificationInterests() const {
    return BaseMediator::ListNotificationInterests()
           << Notes::REQUEST_UPDATE_BIKE << Notes::UPDATE_BIKE_CONFIG << Notes::REQUEST_SELECT_SESSION;
}

void ModelControllerMediator::HandleNotification(const Notification& aNotification) {
    BaseMediator::HandleNotification(aNotification);
    const QString& name = aNotification.Name();
    if (name == Notes::REQUEST_UPDATE_BIKE) {
        LoadModel(aNotification.Body<QString>());
    } else if (name == Notes::REQUEST_SELECT_SESSION) {
        // The last session's bike must not stand in for the next one's.
        _ModelController->ClearModel();
    } else if (name == Notes::UPDATE_BIKE_CONFIG) {
        // Parts can be switched only on a model that is there, so a configuration that arrives
        // before one is dropped with a warning.
        if (_ModelController->CurrentModel().isEmpty())
            qWarning("CurrentModel is null");
        else
            _ModelController->UpdateBike(_ModelController->CurrentModel(), aNotification.Body<QStringList>());
    }
}

// Clears the old model at once and asks for the bundle a frame later. A bundle that arrives goes
// to AddModel itself; if the request fails, AddModel gets the bundle's name instead. The
// OnModelLoaded handler is in place before either call.
void ModelControllerMediator::LoadModel(const QString& aBundleName) {
    _ModelController->ClearModel();
    _ModelController->OnModelLoaded.Add(this, [this] {
        // The handler serves one load: left in place, it would run again beside the next load's
        // handler and send each note twice.
        _ModelController->OnModelLoaded.Clear();
        if (SceneObject* bike = _ModelController->BikeInstance())
            SendNotification(OrvexBikesNotes::PREFAB_READY, bike);
        // Sent even when there is no bike instance, so the end of a load is still reported; when
        // there is one, PREFAB_READY goes first.
        SendNotification(Notes::BIKE_MODEL_LOADED);
    });
    TheApplicationProxy()->ApplicationBehaviour().WaitOneFrame(Guard([this, aBundleName] {
        RetrieveProxy<Core::Model::Proxies::Loading::AssetBundlesProxy>()
            ->GetAssetBundle(aBundleName)
            .Then(Guard([this](const std::shared_ptr<AssetBundle>& aBundle) { _ModelController->AddModel(aBundle); }))
            .Catch(Guard([this, aBundleName] { _ModelController->AddModel(aBundleName); }));
    }));
}

void SceneImageMediator::OnRegister() {
    ViewState = ApplicationState::Review;
    // The container comes from outside and may be null, or be destroyed later, when the QPointer
    // turns null, so each method that uses it checks first.
    if (!_Container)
        return qWarning("No SceneImage assigned.");
    _Container->Object()->SetActive(false);
}

QStringList SceneImageMediator::ListNotificationInterests() const {
    return BaseMediator::ListNotificationInterests()
           << OrvexBikesNotes::SCENE_TEXTURE_CHANGED << Notes::SET_SCENE_BACKGROUND << Notes::APPLY_SCENE_IMAGE_OFFSET;
}

void SceneImageMediator::HandleNotification(const Notification& aNotification) {
    BaseMediator::HandleNotification(aNotification);
    if (!_Container)
        return;
    const QString& name = aNotification.Name();
    if (name == OrvexBikesNotes::SCENE_TEXTURE_CHANGED) {
        // Without a texture in the body the image's texture is set to null, so the old picture
        // does not stay.
        const auto* texture = aNotification.TryBody<std::shared_ptr<RenderTexture>>();
        _Container->SceneImage()->SetTexture(texture ? *texture : nullptr);
    } else if (name == Notes::SET_SCENE_BACKGROUND) {
        _Container->SetBackgroundImage(aNotification.Body<int>());
    } else if (name == Notes::APPLY_SCENE_IMAGE_OFFSET) {
        _Container->SetOffset(aNotification.Body<Vector2>());
    }
}

void SceneImageMediator::ShowView() {
    if (!_Container)
        return;
    _Container->Object()->SetActive(true);
    _Container->SceneImage()->SetVignetteEffect(0.5f, 1, 0.5f);
}

void SceneImageMediator::HideView() {
    if (_Container)
        _Container->Object()->SetActive(false);
}

} // namespace Orvex::ReviewTool::View::Mediators
