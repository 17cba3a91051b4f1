/*
 * Passes the three configure-explore notifications on to the fade component as start, stop and
 * fraction calls.
 */
#include "showroom/hints/ConfigureExploreFadeMediator.h"

#include "core/notes/OrvexBikesNotes.h"

namespace Orvex::Bikes::View::Mediators {

using Notes = Controller::Notes::OrvexBikesNotes;

void ConfigureExploreFadeMediator::OnRegister() {
    if (!_Component)
        qCritical("No ConfigureExploreFadeComponent assigned");
}

// HandleNotification takes whatever is neither started nor stopped for a fraction, so another name
// added here needs its own branch there.
QStringList ConfigureExploreFadeMediator::ListNotificationInterests() const {
    return {Notes::CONFIGURE_EXPLORE_STARTED, Notes::CONFIGURE_EXPLORE_STOPPED,
            Notes::CONFIGURE_EXPLORE_FRACTION_CHANGED};
}

void ConfigureExploreFadeMediator::HandleNotification(const Notification& aNotification) {
    // The QPointer turns null when the component is destroyed, and notifications may still arrive
    // after that.
    if (!_Component)
        return;
    if (aNotification.Name() == Notes::CONFIGURE_EXPLORE_STARTED)
        _Component->StartConfigureExplore();
    else if (aNotification.Name() == Notes::CONFIGURE_EXPLORE_STOPPED)
        _Component->StopConfigureExplore();
    else
        _Component->SetConfigureExploreFraction(aNotification.Body(Notes::CONFIGURE_EXPLORE_FRACTION_CHANGED));
}

} // namespace Orvex::Bikes::View::Mediators
