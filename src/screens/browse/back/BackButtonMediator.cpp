#include "screens/browse/back/BackButtonMediator.h"

#include "model/localization/LocalizationProxy.h"
#include "model/records/features/USPFeatureVO.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

namespace {

constexpr float FADE_DURATION = 0.3f;
constexpr float SHOW_DELAY = 0.6f;

} // namespace

QStringList BackButtonMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED, OrvexBikesNotes::MENU_STATE_CHANGED,
            OrvexBikesNotes::CONFIGURE_EXPLORE_STARTED, OrvexBikesNotes::CONFIGURE_EXPLORE_STOPPED,
            OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED};
}

void BackButtonMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    const QString& name = aNotification.Name();
    if (name == OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED) {
        if (aNotification.BodyOr<std::shared_ptr<Model::VO::USPFeatureVO>>())
            _View->Hide(FADE_DURATION, 0);
        else if (IsWanted())
            _View->Show(FADE_DURATION, 0);
        return;
    }
    if (name == OrvexBikesNotes::CONFIGURE_EXPLORE_STARTED || name == OrvexBikesNotes::CONFIGURE_EXPLORE_STOPPED)
        _IsConfigureExploreMode = name == OrvexBikesNotes::CONFIGURE_EXPLORE_STARTED;
    UpdateButton();
}

void BackButtonMediator::BindView() {
    TakeClicks(&BackButtonMediator::HandleButtonClick);
    _View->Hide(0, 0);
}

void BackButtonMediator::UpdateButton() {
    if (IsWanted())
        _View->Show(FADE_DURATION, SHOW_DELAY);
    else
        _View->Hide(0, 0);
}

void BackButtonMediator::HandleButtonClick(const QString&) {
    if (_IsConfigureExploreMode)
        SendNotification(OrvexBikesNotes::EXIT_CONFIGURE_EXPLORE);
    else if (!IsKioskShowroom())
        SendNotification(OrvexBikesNotes::BACK_PRESSED);
}

bool BackButtonMediator::IsWanted() const {
    const ApplicationState state = TheApplicationProxy()->State();
    return (state == ApplicationState::Explore && !IsKioskShowroom()) ||
           Model::Proxies::ApplicationProxy::IsConfigState(state);
}

bool BackButtonMediator::IsKioskShowroom() const {
    return TheApplicationProxy()->State() == ApplicationState::Explore && TheLocalizationProxy()->KioskMode();
}

} // namespace Orvex::Bikes::View::Mediators
