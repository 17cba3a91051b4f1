/*
 * Forwards each SCENE_TEXTURE_CHANGED body to the SceneImage, beside the state handling of the
 * base class.
 */
#include "renderserver/view/SceneImageMediator.h"

#include "core/notes/OrvexBikesNotes.h"

namespace Orvex::RenderServer::View::Mediators {

using Bikes::Controller::Notes::OrvexBikesNotes;

void SceneImageMediator::OnRegister() {
    if (!_SceneImage)
        qWarning("No SceneImage assigned.");
}

QStringList SceneImageMediator::ListNotificationInterests() const {
    // Appended to the base's list, since replacing it would cut the mediator off from state
    // changes.
    return BaseMediator::ListNotificationInterests() << OrvexBikesNotes::SCENE_TEXTURE_CHANGED;
}

void SceneImageMediator::HandleNotification(const Notification& aNotification) {
    BaseMediator::HandleNotification(aNotification);
    // The image may be missing from the start or destroyed later, so it is tested each time.
    if (aNotification.Name() != OrvexBikesNotes::SCENE_TEXTURE_CHANGED || !_SceneImage)
        return;
    _SceneImage->SetTexture(aNotification.Body(OrvexBikesNotes::SCENE_TEXTURE_CHANGED));
}

} // namespace Orvex::RenderServer::View::Mediators
