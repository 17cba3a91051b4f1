/*
 * Shows or hides the hint by looking at the application's present state and orientation whenever
 * either is announced.
 */
#include "showroom/hints/RotateDeviceMediator.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Notes = Controller::Notes::OrvexBikesNotes;

void RotateDeviceMediator::OnRegister() {
    if (!_View)
        return;
    // Starts hidden, until a notification finds the conditions met.
    _View->Hide(0, 0);
    RegisterText("APP_ROTATE_DEVICE_LABEL", _View->Title);
}

QStringList RotateDeviceMediator::ListNotificationInterests() const {
    return {Notes::APPLICATION_STATE_CHANGED, Notes::SCREEN_ORIENTATION_CHANGED};
}

// The notification itself is not read: both conditions come from the proxy, so the order in which
// the two changes arrive does not matter.
void RotateDeviceMediator::HandleNotification(const Notification&) {
    if (!_View)
        return;
    const auto* application = TheApplicationProxy();
    if (application->State() == Model::Enums::ApplicationState::Explore && !application->IsLandscapeOrientation())
        _View->Show(0.3f, 0.35f);
    else
        _View->Hide(0, 0);
}

} // namespace Orvex::Bikes::View::Mediators
