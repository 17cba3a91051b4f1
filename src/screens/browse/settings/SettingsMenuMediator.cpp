/*
 * Shows the settings screen when the application enters the SettingsMenu state and hides it on a
 * change to another. Button clicks come in by name and leave as notes, after an analytics event.
 * The market picker and the terms are opened by notes of their own, while blogs and closing ask
 * for a new application state.
 */
#include "screens/browse/settings/SettingsMenuMediator.h"

#include "core/configuration/Config.h"
#include "model/analytics/AnalyticsProxy.h"

namespace Orvex::Bikes::View::Mediators {

using Model::Proxies::AnalyticsProxy;

void SettingsMenuMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    if (aNotification.Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED) == ApplicationState::SettingsMenu)
        PopulateView();
    else
        _View->Hide(0.2f, 0);
}

void SettingsMenuMediator::BindView() {
    TakeClicks(&SettingsMenuMediator::HandleButtonClick);
    _View->Hidden.Add(this, &SettingsMenuMediator::HandleHidden);
    _View->Hide(0, 0);
    RegisterText("APP_MENU_SETTINGS", _View->HeaderText, true);
    // A layout may do without the version line.
    if (_View->VersionText)
        _View->VersionText->SetText(Core::Configuration::Config::APPVersionString());
}

// The object is activated before it is filled and faded in. The captions are registered on each
// entry, after Populate, because the screen is built anew.
void SettingsMenuMediator::PopulateView() {
    _View->Object()->SetActive(true);
    _View->Populate();
    for (const auto& [key, caption] : _View->GetLocalizableText())
        RegisterText(key, caption, true);
    _View->Show(0.3f, 0);
}

// A name that matches none of the branches is ignored, without tracking.
void SettingsMenuMediator::HandleButtonClick(const QString& aName) {
    const auto track = [](const char* aCategory, const char* aAction) {
        AnalyticsProxy::TrackEvent(aCategory, aAction, AnalyticsProxy::GetVariantName());
    };
    if (aName == "LANGUAGE") {
        track(AnalyticsProxy::CAT_CONFIGURATOR, "Language");
        SendNotification(OrvexBikesNotes::SHOW_SETTINGS);
    } else if (aName == "TERMS") {
        track(AnalyticsProxy::CAT_CONFIGURATOR, "Terms");
        SendNotification(OrvexBikesNotes::SHOW_TERMS);
    } else if (aName == "BLOGS") {
        track(AnalyticsProxy::CAT_RANGE, "Blogs");
        SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::Blogs);
    } else if (aName == "CloseSettings") {
        track(AnalyticsProxy::CAT_RANGE, "CloseSettings");
        SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::RangeMenu);
    }
}

} // namespace Orvex::Bikes::View::Mediators
