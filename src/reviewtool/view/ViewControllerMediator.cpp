/*
 * Creates the view controller and runs it for the Review state: entering sets the explore modes
 * and the highest quality, and any other state turns it off. The bike comes in by PREFAB_READY
 * from ModelControllerMediator, and the rendered texture goes out by SCENE_TEXTURE_CHANGED, so the
 * mediators stay independent of each other. Camera notifications count only while the view is
 * active.
 */
#include "reviewtool/view/ViewControllerMediator.h"

#include "core/notes/OrvexBikesNotes.h"
#include "platform/render/RenderSettings.h"

namespace Orvex::ReviewTool::View::Mediators {

using Bikes::Controller::Notes::OrvexBikesNotes;
using Bikes::View::Components::Cameras::CameraPose;
using Bikes::View::Components::Viewcontroller::ViewController;
using Bikes::View::Enums::InteractionMode;
using Bikes::View::Enums::RenderingMode;

void ViewControllerMediator::OnRegister() {
    ViewState = ApplicationState::Review;
    _ViewController = ViewController::Create();
    // Inactive until Review is entered, so camera notifications before then are dropped.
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

void ViewControllerMediator::HandleNotification(const Notification& aNotification) {
    const QString& name = aNotification.Name();
    // Only the two camera branches ask for this; state changes and a new bike are handled either
    // way.
    const bool isOn = _ViewController->Object()->IsActive();
    if (name == Notes::APPLICATION_STATE_CHANGED) {
        // Goes straight to the override below, so the base's HandleNotification is not needed
        // here.
        HandleStateChanged(aNotification.Body(Notes::APPLICATION_STATE_CHANGED));
    } else if (name == OrvexBikesNotes::PREFAB_READY) {
        // Taken while inactive too, so a bike that loads before the screen is entered is already
        // in place.
        _ViewController->SetBikeInstance(aNotification.Body(OrvexBikesNotes::PREFAB_READY));
    } else if (name == Notes::SET_CAMERA_INTERACTION) {
        // In mode None the notification cannot switch the camera controller on.
        if (isOn && _ViewController->InteractionMode() != InteractionMode::None)
            _ViewController->EnableCameraController(aNotification.Body(Notes::SET_CAMERA_INTERACTION));
    } else if (name == Notes::SET_CAMERA_TRANSFORM) {
        // A null pose is skipped here, while HandleStateChanged passes null on purpose when it
        // enters Review.
        if (const CameraPose& pose = aNotification.Body(Notes::SET_CAMERA_TRANSFORM); pose && isOn)
            _ViewController->SetInteractionMode(InteractionMode::Explore, pose);
    }
}

void ViewControllerMediator::HandleStateChanged(ApplicationState aState) {
    // Unlike the base class, this does not ask which screen was left: a move from Login to
    // SessionList runs it as well and leaves the view inactive.
    if (aState != ApplicationState::Review) {
        _ViewController->SetInteractionMode(InteractionMode::None);
        _ViewController->SetQuality(0);
        _ViewController->Object()->SetActive(false);
        return;
    }
    _ViewController->Object()->SetActive(true);
    // When the rendering mode is already Explore, only the interaction mode is set again, with an
    // explicit null pose. Otherwise the rendering mode is changed first and the interaction mode
    // follows.
    if (_ViewController->RenderingMode() == RenderingMode::Explore) {
        _ViewController->SetInteractionMode(InteractionMode::Explore, nullptr);
    } else {
        _ViewController->SetRenderingMode(RenderingMode::Explore);
        _ViewController->SetInteractionMode(InteractionMode::Explore);
    }
    // Undoes the quality of 0 that leaving the screen sets.
    _ViewController->SetQuality(RenderSettings::HIGHEST_QUALITY);
}

} // namespace Orvex::ReviewTool::View::Mediators
