/*
 * Runs the market picker. SHOW_SETTINGS fills the list and opens it, a selected locale passes
 * through HandleCountryChanged, and ChangeMarket hands it to the localization proxy. When bikes
 * are saved, a question goes out first: a yes clears them and changes the market, while closing it
 * otherwise scrolls the list back. _SelectedMarket, _AllowClearMyBike and _AwaitsConfirmation hold
 * the progress between these separate notes and callbacks.
 */
#include "screens/browse/settings/SettingsPanelMediator.h"

#include "baselib/logging/DebugLogger.h"
#include "core/dialogs/NotificationVO.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/localization/LocalizationProxy.h"

namespace Orvex::Bikes::View::Mediators::Settings {

using Controller::Notes::OrvexBikesNotes;
using Model::Proxies::AnalyticsProxy;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

constexpr float FADE_DURATION = 0.3f;
constexpr float SCROLL_BACK_DURATION = 0.3f;

} // namespace

QStringList SettingsPanelMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::SHOW_SETTINGS, OrvexBikesNotes::HIDE_SETTINGS, OrvexBikesNotes::LANGUAGE_LOADED,
            OrvexBikesNotes::HIDE_NOTIFICATIONS_PANEL};
}

void SettingsPanelMediator::HandleNotification(const Notification& aNotification) {
    const QString& name = aNotification.Name();
    // Comes before the visibility check, since the panel is still hidden when it is asked to open.
    if (name == OrvexBikesNotes::SHOW_SETTINGS)
        return Show();
    if (!_View || !_View->Visible())
        return;
    if (name == OrvexBikesNotes::HIDE_SETTINGS)
        _View->Hide(FADE_DURATION, 0);
    else if (name == OrvexBikesNotes::LANGUAGE_LOADED)
        ShowStoredMarket();
    else if (std::exchange(_AwaitsConfirmation, false))
        // The confirmation has closed without a yes: by its own button, or by the back key, which gives no answer.
        _View->SetCurrentCountry(_SelectedMarket, SCROLL_BACK_DURATION);
}

void SettingsPanelMediator::OnRegister() {
    BaseSettingsPanelMediator::OnRegister();
    if (!_View)
        return DebugLogger::LogWarning("No SettingsPanel assigned.");
    _View->Close.Add(this, [this] { SendNotification(OrvexBikesNotes::HIDE_SETTINGS); });
    _View->CountryChanged.Add(this, &SettingsPanelMediator::HandleCountryChanged);
    _View->Hide(0, 0);
    RegisterText("APP_MENU_SETTINGS", _View->HeaderText, true);
    RegisterText("APP_SETTINGS_SETTINGS", _View->SettingsText, true);
    RegisterText("APP_COUNTRY_SELECT", _View->CountryTitleText, true);
}

void SettingsPanelMediator::Show() {
    AnalyticsProxy::TrackPage(AnalyticsProxy::SCREEN_SETTINGS);
    if (!_View)
        return;
    // A yes from an earlier visit no longer counts, so saved bikes are asked about again.
    _AllowClearMyBike = false;
    _SelectedMarket = TheLocalizationProxy()->Market();
    _View->SetCountries(ListMarkets());
    ShowStoredMarket();
    _View->Show(FADE_DURATION, 0);
}

// Also runs on LANGUAGE_LOADED, where the select label has to follow the new language.
void SettingsPanelMediator::ShowStoredMarket() {
    _View->SetSelectLabel(TheLocalizationProxy()->GetText("APP_CONFIGURATION_SELECT"));
    _View->SetCurrentCountry(TheLocalizationProxy()->Market(), 0);
}

void SettingsPanelMediator::HandleCountryChanged(const QString& aLocale) {
    DebugLogger::LogWarning("HandleCountryChanged: " + aLocale);
    if (aLocale == _SelectedMarket)
        return;
    // With bikes saved and market A stored, choosing B asks first. After a yes, choosing C in the
    // same visit changes the market straight away.
    if (!_AllowClearMyBike && TheBikeProxy()->HasMyBike() && TheLocalizationProxy()->Market() != aLocale)
        ShowCountryChangeNotification(aLocale);
    else
        ChangeMarket(aLocale);
}

void SettingsPanelMediator::ShowCountryChangeNotification(const QString& aLocale) {
    const auto text = [this](const char* aKey) { return TheLocalizationProxy()->GetText(aKey, _SelectedMarket); };
    Core::Model::VO::NotificationVO question;
    question.Title = text("APP_NOTIFICATIONS_CHANGE_COUNTRY_SETTINGS");
    question.Body = text("APP_NOTIFICATIONS_CHANGE_COUNTRY_SETTINGS_DETAILS");
    question.YesText = text("APP_NOTIFICATIONS_YES");
    question.NoText = text("APP_NOTIFICATIONS_NO");
    question.showNoText = false;
    // aLocale is captured by value because the answer may come after this method has returned.
    question.ResponseHandler = Guard([this, aLocale](bool aIsConfirmed) {
        // A no changes nothing here; the list scrolls back when HIDE_NOTIFICATIONS_PANEL arrives.
        if (!aIsConfirmed)
            return;
        // Lowered so that the closing note does not scroll the list back to the old market.
        _AwaitsConfirmation = false;
        _AllowClearMyBike = true;
        AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, AnalyticsProxy::ACTION_CHANGE_COUNTRY,
                                   AnalyticsProxy::GetVariantName());
        TheBikeProxy()->ClearAllMyBikes();
        ChangeMarket(aLocale);
    });
    // Raised before the question goes out, so that an answer given during the call is not
    // overwritten afterwards.
    _AwaitsConfirmation = true;
    SendNotification(OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL, question);
}

void SettingsPanelMediator::ChangeMarket(const QString& aLocale) {
    // Set first, so that the same locale reported during SetMarket counts as already chosen.
    _SelectedMarket = aLocale;
    TheLocalizationProxy()->SetMarket(aLocale);
}

} // namespace Orvex::Bikes::View::Mediators::Settings
