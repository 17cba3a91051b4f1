/*
 * Sets the alpha of the element that holds the showroom's screens to 0 when the new state is AR
 * and to 1 for any other, taking the state from the notification's body.
 */
#include "showroom/ar/ARScreenMediator.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/state/ApplicationState.h"

namespace Orvex::Bikes::View::Mediators {

using Controller::Notes::OrvexBikesNotes;

QStringList ARScreenMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED};
}

void ARScreenMediator::HandleNotification(const Notification& aNotification) {
    if (!_ShowroomScreens)
        return;
    const bool isAR =
        aNotification.Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED) == Model::Enums::ApplicationState::AR;
    _ShowroomScreens->SetAlpha(isAR ? 0 : 1);
}

} // namespace Orvex::Bikes::View::Mediators
