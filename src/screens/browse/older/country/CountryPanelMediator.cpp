/*
 * Shows the panel in the state CountrySelect, hides it in any other, and refills its list when a
 * language has loaded. The market travels both ways: it is read from the localization proxy to
 * centre the list, and a click writes it back there.
 */
#include "screens/browse/older/country/CountryPanelMediator.h"

#include "baselib/logging/DebugLogger.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/localization/LocalizationProxy.h"
#include "model/state/ApplicationState.h"

namespace Orvex::Bikes::View::Mediators::Settings {

using Controller::Notes::OrvexBikesNotes;
using Model::Enums::ApplicationState;

namespace {

constexpr float FADE_DURATION = 0.3f;

} // namespace

QStringList CountryPanelMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED, OrvexBikesNotes::LANGUAGE_LOADED};
}

void CountryPanelMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    if (aNotification.Name() == OrvexBikesNotes::LANGUAGE_LOADED)
        UpdateCountriesList();
    else if (aNotification.Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED) == ApplicationState::CountrySelect)
        _View->Show(FADE_DURATION, 0);
    else
        return _View->Hide(FADE_DURATION, 0);
    // Reached after a refill and after showing, but not after hiding. On a refill it has the last
    // word over the market that SetItems kept centred.
    UpdateCurrentCountry();
}

void CountryPanelMediator::OnRegister() {
    BaseSettingsPanelMediator::OnRegister();
    if (!_View)
        return Vosk::StageLib::Utilities::Logging::DebugLogger::LogWarning("No CountryPanel assigned.");
    UpdateCountriesList();
    _View->CountrySelected.Add(this, [this](const QString& aLocale) { TheLocalizationProxy()->SetMarket(aLocale); });
    _View->Object()->SetActive(false);
    RegisterText("APP_COUNTRY_SELECT", _View->SelectCountryText, true);
}

// The caller has to make sure that _View is still there.
void CountryPanelMediator::UpdateCurrentCountry() {
    _View->SetCurrentCountry(TheLocalizationProxy()->Market());
}

} // namespace Orvex::Bikes::View::Mediators::Settings
