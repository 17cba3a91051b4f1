/*
 * Owns the use of the ViewController: it creates it on registration, switches it on and off with
 * the application state, and passes on the bike, the camera commands and the changed scene
 * texture. Pictures take a separate path through a StillCamera, which borrows the view's active
 * camera but renders into its own targets. OnRegister has to run before the other methods, because
 * they use the controller without testing it.
 */
#include "renderserver/view/ViewControllerMediator.h"

#include "core/notes/OrvexBikesNotes.h"
#include "platform/render/RenderSettings.h"

namespace Orvex::RenderServer::View::Mediators {

using Bikes::Controller::Notes::OrvexBikesNotes;
using Bikes::View::Components::Cameras::CameraPose;
using Bikes::View::Components::Viewcontroller::ViewController;
using Bikes::View::Enums::InteractionMode;
using Bikes::View::Enums::RenderingMode;
using Model::Enums::ApplicationState;

void ViewControllerMediator::OnRegister() {
    _ViewController = ViewController::Create();
    // Off until HandleStateChanged sees Ready or Render.
    _ViewController->Object()->SetActive(false);
    _ViewController->ObjectWentOutOfView.Add(this, [this] { _ViewController->CenterView(); });
    _ViewController->SceneTextureChanged.Add(
        this, [this] { SendNotification(OrvexBikesNotes::SCENE_TEXTURE_CHANGED, _ViewController->SceneTexture()); });
    _ViewController->DoubleTap.Add(this, [this] { _ViewController->CenterView(); });
}

QStringList ViewControllerMediator::ListNotificationInterests() const {
    return BaseMediator::ListNotificationInterests()
           << OrvexBikesNotes::PREFAB_READY << Notes::SET_CAMERA_INTERACTION << Notes::SET_CAMERA_TRANSFORM;
}

void ViewControllerMediator::HandleNotification(const Notification& aNotification) {
    BaseMediator::HandleNotification(aNotification);
    const QString& name = aNotification.Name();
    const bool isOn = _ViewController->Object()->IsActive();
    if (name == OrvexBikesNotes::PREFAB_READY) {
        // A bike is accepted even while the view is off, so it is in place when the view comes on.
        // A null body leaves the present bike alone.
        if (auto* bike = aNotification.Body(OrvexBikesNotes::PREFAB_READY))
            _ViewController->SetBikeInstance(bike);
    } else if (name == Notes::SET_CAMERA_INTERACTION) {
        if (isOn && _ViewController->InteractionMode() != InteractionMode::None)
            _ViewController->EnableCameraController(aNotification.Body(Notes::SET_CAMERA_INTERACTION));
    } else if (name == Notes::SET_CAMERA_TRANSFORM) {
        if (const CameraPose& pose = aNotification.Body(Notes::SET_CAMERA_TRANSFORM); pose && isOn)
            _ViewController->SetInteractionMode(InteractionMode::Explore, pose);
    }
}

QImage ViewControllerMediator::TakePicture(std::optional<float> aYaw) {
    // Made at the first picture and kept, so the backdrop is painted once and later pictures reuse
    // the targets.
    if (!_StillCamera)
        _StillCamera.emplace(QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT), ANTI_ALIASING);
    const CameraPose pose = ViewController::DefaultCameraTransform(true, 0.9f);
    // Brings any angle into -180 to 180: 270 becomes -90, and 725 becomes 5. Without a yaw the
    // default view keeps its own.
    if (aYaw)
        pose->SetYaw(std::remainder(*aYaw, 360.0f));
    return _StillCamera->Take(*_ViewController->ActiveRenderCamera(), *pose);
}

void ViewControllerMediator::HandleStateChanged(ApplicationState aState) {
    BaseMediator::HandleStateChanged(aState);
    if (aState == ApplicationState::Ready || aState == ApplicationState::Render) {
        // The object is active before its modes are set. The other branch goes the opposite way
        // and deactivates it last.
        _ViewController->Object()->SetActive(true);
        SwitchToExplore();
        _ViewController->SetQuality(RenderSettings::HIGHEST_QUALITY);
    } else {
        _ViewController->SetInteractionMode(InteractionMode::None);
        _ViewController->SetQuality(0);
        _ViewController->Object()->SetActive(false);
    }
}

// Runs on each entry to Ready or Render, so also when one follows the other and the view is in
// explore mode already.
void ViewControllerMediator::SwitchToExplore() {
    if (_ViewController->IsConfigureExploreMode())
        SendNotification(OrvexBikesNotes::CONFIGURE_EXPLORE_STOPPED);
    // In explore rendering only the interaction mode is set again, with a null pose. Otherwise the
    // rendering mode has to change first.
    if (_ViewController->RenderingMode() == RenderingMode::Explore) {
        _ViewController->SetInteractionMode(InteractionMode::Explore, nullptr);
    } else {
        _ViewController->SetRenderingMode(RenderingMode::Explore);
        _ViewController->SetInteractionMode(InteractionMode::Explore);
    }
}

} // namespace Orvex::RenderServer::View::Mediators
