/*
 * Passes the rendered texture, the background and the offset on to the scene image container, and
 * activates that container for the Review state. The texture arrives as a notification from
 * ViewControllerMediator, so the two do not hold each other. Without a container the methods do
 * nothing beyond one warning at registration.
 */
#include "reviewtool/view/SceneImageMediator.h"

#include "core/notes/OrvexBikesNotes.h"

namespace Orvex::ReviewTool::View::Mediators {

using Bikes::Controller::Notes::OrvexBikesNotes;

void SceneImageMediator::OnRegister() {
    ViewState = ApplicationState::Review;
    if (!_Container)
        return qWarning("No SceneImage assigned.");
    // Stays inactive until the Review state is entered.
    _Container->Object()->SetActive(false);
}

QStringList SceneImageMediator::ListNotificationInterests() const {
    return BaseMediator::ListNotificationInterests()
           << OrvexBikesNotes::SCENE_TEXTURE_CHANGED << Notes::SET_SCENE_BACKGROUND << Notes::APPLY_SCENE_IMAGE_OFFSET;
}

void SceneImageMediator::HandleNotification(const Notification& aNotification) {
    BaseMediator::HandleNotification(aNotification);
    // The QPointer turns null when the container is deleted, so it is checked on each notification
    // and not just at registration.
    if (!_Container)
        return;
    const QString& name = aNotification.Name();
    // The three updates below are applied even while the container is inactive, so what arrives
    // before the screen is entered is not lost.
    if (name == OrvexBikesNotes::SCENE_TEXTURE_CHANGED) {
        _Container->SceneImage()->SetTexture(aNotification.Body(OrvexBikesNotes::SCENE_TEXTURE_CHANGED));
    } else if (name == Notes::SET_SCENE_BACKGROUND) {
        _Container->SetBackgroundImage(aNotification.Body(Notes::SET_SCENE_BACKGROUND));
    } else if (name == Notes::APPLY_SCENE_IMAGE_OFFSET) {
        _Container->SetOffset(aNotification.Body(Notes::APPLY_SCENE_IMAGE_OFFSET));
    }
}

// Overridden because the container is not passed to BaseMediator as its view, so the base version
// would find nothing to show.
void SceneImageMediator::ShowView() {
    if (!_Container)
        return;
    _Container->Object()->SetActive(true);
    // Set again on each entry.
    _Container->SceneImage()->SetVignetteEffect(0.5f, 1, 0.5f);
}

void SceneImageMediator::HideView() {
    if (_Container)
        _Container->Object()->SetActive(false);
}

} // namespace Orvex::ReviewTool::View::Mediators
