/*
 * Fades one overlay in when a notification asks for it with a true body, and out again on a false
 * body or a change of application state.
 */
#include "screens/configure/missing/MissingAccessoryIconMediator.h"

#include "core/notes/OrvexBikesNotes.h"

namespace Orvex::Bikes::View::Mediators {

using Controller::Notes::OrvexBikesNotes;

void MissingAccessoryIconMediator::OnRegister() {
    if (_Overlay)
        _Overlay->Hide(0, 0);
}

QStringList MissingAccessoryIconMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::SHOW_MISSING_ACCESSORY_ICON, OrvexBikesNotes::APPLICATION_STATE_CHANGED};
}

void MissingAccessoryIconMediator::HandleNotification(const Notification& aNotification) {
    if (!_Overlay)
        return;
    // The body is read only after the name has matched. An overlay that is already hidden gets no
    // second Hide.
    if (aNotification.Name() == OrvexBikesNotes::SHOW_MISSING_ACCESSORY_ICON &&
        aNotification.Body(OrvexBikesNotes::SHOW_MISSING_ACCESSORY_ICON))
        _Overlay->Show(0.3f, 0);
    else if (_Overlay->Visible())
        _Overlay->Hide(0.3f, 0);
}

} // namespace Orvex::Bikes::View::Mediators
