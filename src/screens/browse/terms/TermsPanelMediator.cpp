/*
 * Opens, closes and fills the terms panel on notes. The close button does not hide the view itself
 * but sends HIDE_TERMS, so that closing runs through HandleNotification.
 */
#include "screens/browse/terms/TermsPanelMediator.h"

#include "model/analytics/AnalyticsProxy.h"
#include "model/localization/LanguageUtilities.h"

namespace Orvex::Bikes::View::Mediators {

using Model::Proxies::AnalyticsProxy;

namespace {

constexpr float FADE_DURATION = 0.3f;

} // namespace

QStringList TermsPanelMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::SHOW_TERMS, OrvexBikesNotes::HIDE_TERMS, OrvexBikesNotes::LANGUAGE_LOADED};
}

void TermsPanelMediator::HandleNotification(const Notification& aNotification) {
    const bool isShow = aNotification.Name() == OrvexBikesNotes::SHOW_TERMS;
    // Tracked even when there is no view to show.
    if (isShow)
        AnalyticsProxy::TrackPage(AnalyticsProxy::SCREEN_TERMS);
    if (!_View)
        return;
    if (aNotification.Name() == OrvexBikesNotes::HIDE_TERMS)
        return _View->Hide(FADE_DURATION, 0);
    // Reached by SHOW_TERMS and LANGUAGE_LOADED alike, so that a panel that is already open
    // changes its language, while only SHOW_TERMS opens it.
    _View->SetBody(Model::LanguageUtilities::GetText("APP_T&C'S_FULL_T&C'S", "N/A"));
    if (isShow)
        _View->Show(FADE_DURATION, 0);
}

void TermsPanelMediator::BindView() {
    TakeClicks(&TermsPanelMediator::HandleButtonClick);
    _View->Hide(0, 0);
    RegisterText("APP_T&C'S_T&C'S", _View->TitleText, true);
}

void TermsPanelMediator::HandleButtonClick(const QString& aName) {
    if (aName == "CloseTerms")
        SendNotification(OrvexBikesNotes::HIDE_TERMS);
}

} // namespace Orvex::Bikes::View::Mediators
