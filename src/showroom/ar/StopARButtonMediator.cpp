/*
 * A click announces AR_STOPPING before it requests the application's last state, so listeners hear
 * of the stop ahead of that request.
 */
#include "showroom/ar/StopARButtonMediator.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Controller::Notes::OrvexBikesNotes;

void StopARButtonMediator::HandleClick() {
    SendNotification(OrvexBikesNotes::AR_STOPPING);
    SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, TheApplicationProxy()->GetLastState());
}

} // namespace Orvex::Bikes::View::Mediators
