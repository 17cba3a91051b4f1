/*
 * Opens and closes the side menu as the menu state changes, and turns a click on an entry into a
 * link to open or a notification to send. A click on Close does not touch the view: it asks for
 * the state Close, and the view is hidden when that change comes back as a notification. Clicks
 * that are recognised are tracked before they are acted on.
 */
#include "screens/browse/older/menu/MenuMediator.h"

#include "core/configuration/Config.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/links/LinkManager.h"
#include "model/links/LinksProxy.h"
#include "model/state/MenuState.h"
#include "platform/device/Links.h"

namespace Orvex::Bikes::View::Mediators {

using Model::Enums::MenuState;
using Model::Proxies::AnalyticsProxy;

namespace {

constexpr float FADE_DURATION = 0.3f;

// Adds the variant name to each event, so that callers give only the category and the action.
void Track(const char* aCategory, const char* aAction) {
    AnalyticsProxy::TrackEvent(aCategory, aAction, AnalyticsProxy::GetVariantName());
}

} // namespace

QStringList MenuMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::MENU_STATE_CHANGED, OrvexBikesNotes::APPLICATION_STATE_CHANGED};
}

void MenuMediator::HandleNotification(const Notification& aNotification) {
    // Only a change of the menu state gets past this point; a change of screen leaves the menu as
    // it is.
    if (!_View || aNotification.Name() != OrvexBikesNotes::MENU_STATE_CHANGED)
        return;
    if (aNotification.Body(OrvexBikesNotes::MENU_STATE_CHANGED) == MenuState::Close)
        return _View->Hide(FADE_DURATION, 0);
    AnalyticsProxy::TrackPage(AnalyticsProxy::SCREEN_MENU);
    _View->Show(FADE_DURATION, 0);
}

void MenuMediator::BindView() {
    TakeClicks(&MenuMediator::HandleButtonClick);
    // The view counts as closed from its construction, so this runs no wipe and simply deactivates
    // the object.
    _View->Hide(0, 0);
    RegisterText("APP_MENU_MENU", _View->Title, true);
    RegisterText("APP_MENU_VIDEO_GALLERY", _View->VideoTitle, true);
    RegisterText("APP_MENU_CONTACT_A_DEALER", _View->ContactTitle, true);
    RegisterText("APP_MENU_BOOK_A_TEST_RIDE", _View->BookTitle, true);
    RegisterText("APP_MENU_SETTINGS", _View->SettingsTitle, true);
    RegisterText("APP_T&C'S_T&C'S", _View->TermsTitle, true);
    // The version is set once as plain text, as it needs no translation.
    if (_View->VersionTitle)
        _View->VersionTitle->SetText(Core::Configuration::Config::APPVersionString());
}

// A name that matches none of these does nothing.
void MenuMediator::HandleButtonClick(const QString& aName) {
    if (aName == "VideoGallery") {
        Track(AnalyticsProxy::CAT_CONFIGURATOR, "Video Gallery");
        OpenVideoGallery();
    } else if (aName == "ContactDealer") {
        Track(AnalyticsProxy::CAT_DEALER_LINK, AnalyticsProxy::ACTION_MENU);
        OpenLink(TheLinksProxy()->GetFindDealerLink(true));
    } else if (aName == "BookTest") {
        Track(AnalyticsProxy::CAT_TEST_RIDE, AnalyticsProxy::ACTION_MENU);
        OpenLink(TheLinksProxy()->GetBookLink());
    } else if (aName == "Settings") {
        Track(AnalyticsProxy::CAT_CONFIGURATOR, "Settings");
        SendNotification(OrvexBikesNotes::SHOW_SETTINGS);
    } else if (aName == "Terms") {
        Track(AnalyticsProxy::CAT_CONFIGURATOR, "Terms");
        SendNotification(OrvexBikesNotes::SHOW_TERMS);
    } else if (aName == "Close") {
        // Closing counts as a view of the page that GetScreenName gives, just as opening counted
        // as one of SCREEN_MENU.
        AnalyticsProxy::TrackPage(AnalyticsProxy::GetScreenName());
        SendNotification(OrvexBikesNotes::SET_MENU_STATE, MenuState::Close);
    }
}

void MenuMediator::OpenVideoGallery() const {
    const QString link = TheLinksProxy()->GetVideoGalleryLink();
    // Without a manager or a link nothing opens, though the click has been tracked by then.
    if (LinkManager* links = LinkManager::Instance(); links && !link.isEmpty())
        links->DoOpenYoutubeAppWrapper(link, link);
}

} // namespace Orvex::Bikes::View::Mediators
