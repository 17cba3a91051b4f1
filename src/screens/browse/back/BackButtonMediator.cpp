/*
 * Shows the back button in the configure states and, off a kiosk, in Explore, and hides it when a
 * note brings a USP feature. The base class handles the clicks.
 */
#include "screens/browse/back/BackButtonMediator.h"

#include "model/records/features/USPFeatureVO.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

namespace {

constexpr float FADE_DURATION = 0.3f;
constexpr float SHOW_DELAY = 0.6f;

} // namespace

QStringList BackButtonMediator::ListNotificationInterests() const {
    return BaseBackButtonMediator::ListNotificationInterests() << OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED;
}

void BackButtonMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    const QString& name = aNotification.Name();
    if (name == OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED) {
        if (aNotification.Body(OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED))
            _View->Hide(FADE_DURATION, 0);
        else if (IsWanted())
            _View->Show(FADE_DURATION, 0);
        // Returning here keeps UpdateButton from undoing the hide or from bringing the button back
        // with its delay.
        return;
    }
    BaseBackButtonMediator::HandleNotification(aNotification);
    UpdateButton();
}

void BackButtonMediator::BindView() {
    BaseBackButtonMediator::BindView();
    // Hidden at once, until a notification finds the button wanted.
    _View->Hide(0, 0);
}

void BackButtonMediator::UpdateButton() {
    if (IsWanted())
        _View->Show(FADE_DURATION, SHOW_DELAY);
    else
        _View->Hide(0, 0);
}

bool BackButtonMediator::IsWanted() const {
    const ApplicationState state = TheApplicationProxy()->State();
    // The kiosk rule covers Explore alone; in the configure states a kiosk shows the button too.
    return (state == ApplicationState::Explore && !IsKioskShowroom()) ||
           Model::Proxies::ApplicationProxy::IsConfigState(state);
}

} // namespace Orvex::Bikes::View::Mediators
