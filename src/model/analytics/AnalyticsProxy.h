/*
 * Declares the analytics proxy together with the names it reports under. The instance methods feed
 * one shared outbox, while the static Track methods first find the registered proxy, so their
 * callers need no pointer to it. Registration comes first: it launches the start of the service,
 * and before it the Track methods have no proxy to pass their data to.
 */
#pragma once

#include "model/base/BaseProxy.h"

namespace Orvex::Bikes::Model {
// A declaration is enough for the shared_ptr member, because the deleter is fixed where
// make_shared runs, in the .cpp.
class AnalyticsOutbox;
}

namespace Orvex::Bikes::Model::Proxies {

/// Reports what users do and how fast the application is. An event is a category with one action and its value.
///
/// The service starts on a worker thread after registration; events raised before that wait and go out in order.
class AnalyticsProxy : public BaseProxy {
public:
    // The constructor hands this to the base class as the proxy's name.
    static constexpr char NAME[] = "AnalyticsProxy";

    // Categories are passed as aEvent. The text itself goes to the service, so changing one
    // separates new events from those gathered under the old text. CAT_APPLOGS also serves as a
    // prefix: LogJSONProxyEventsCommand appends an underscore and the upper-cased type, so a type
    // "error" is reported as "AppLogs_ERROR".
    static constexpr char CAT_APPLOGS[] = "AppLogs";
    static constexpr char CAT_APPSTATS[] = "AppStats";
    static constexpr char CAT_CONFIGURATOR[] = "Configurator";
    static constexpr char CAT_TEST_RIDE[] = "TestRide";
    static constexpr char CAT_SAVE_LINK[] = "Save";
    static constexpr char CAT_RESERVE_LINK[] = "Reserve";
    static constexpr char CAT_DEALER_LINK[] = "FindDealer";
    static constexpr char CAT_RANGE[] = "Range";
    static constexpr char CAT_ACCESSORY_CATALOG[] = "AccessoryCatalogue";
    static constexpr char CAT_VIDEOS[] = "Videos";
    static constexpr char CAT_ONBOARDING[] = "OnBoarding";

    // Actions are passed as aProperty, beside a category.
    static constexpr char ACTION_SHARE_PHOTO[] = "Share";
    static constexpr char ACTION_ENTRY[] = "Entry";
    static constexpr char ACTION_SHOPLIST[] = "ShopList";
    static constexpr char ACTION_CONFIGURE[] = "Configure";
    static constexpr char ACTION_CONFIGURE_ADD[] = "AddPart";
    static constexpr char ACTION_CONFIGURE_REMOVE[] = "RemovePart";
    static constexpr char ACTION_CONFIGURE_COLOUR[] = "SelectColour";
    static constexpr char ACTION_CONFIGURE_VARIANT[] = "SelectVariant";
    static constexpr char ACTION_USP[] = "SelectUSP";
    static constexpr char ACTION_MENU[] = "Menu";
    static constexpr char ACTION_SAVE[] = "Save";
    static constexpr char ACTION_START[] = "Start";
    static constexpr char ACTION_CONFIGURE_MENU[] = "Share";
    static constexpr char ACTION_CHANGE_COUNTRY[] = "ChangeCountry";
    static constexpr char ACTION_STARTUP_LOAD_TIME[] = "StartupLoadTime";
    static constexpr char ACTION_CONTENT_LOAD_TIME[] = "ContentLoadTime";
    static constexpr char ACTION_BIKE_DOWNLOAD_TIME[] = "BikeDownloadTime";
    static constexpr char ACTION_BIKE_LOAD_TIME[] = "BikeLoadTime";
    static constexpr char ACTION_FPS[] = "FPS";
    static constexpr char ACTION_AR_START[] = "ARStart";
    static constexpr char ACTION_AR_ERROR[] = "ARError";
    static constexpr char ACTION_AR_STOP[] = "ARStop";
    static constexpr char ACTION_AR_TIME[] = "ARTime";
    static constexpr char ACTION_DELETE_BIKE[] = "DeleteBike";
    static constexpr char ACTION_DOWNLOAD_BIKE[] = "DownloadBike";
    static constexpr char ACTION_AC_FILTER[] = "ACFilter";
    static constexpr char ACTION_AC_VIEW_ITEMS[] = "ACViewItems";
    static constexpr char ACTION_AC_CLEAR_ALL[] = "ACClearAll";
    static constexpr char ACTION_AC_SELECT[] = "ACSelect";
    static constexpr char ACTION_VIDEO_SELECT[] = "VideoSelect";
    static constexpr char ACTION_ONBOARDING_WATCHED[] = "OnBoardingWatched";
    static constexpr char ACTION_ONBOARDING_SKIP[] = "OnBoardingSkip";

    // Screen names are passed as aScreenTitle. GetScreenName picks some of them by application
    // state; the others are for callers that name their screen themselves.
    static constexpr char SCREEN_MENU[] = "MENU";
    static constexpr char SCREEN_SHARE[] = "SCREEN_SHARE";
    static constexpr char SCREEN_SETTINGS[] = "SETTINGS";
    static constexpr char SCREEN_EXPLORE[] = "EXPLORE";
    static constexpr char SCREEN_AR[] = "AR";
    static constexpr char SCREEN_CONFIG[] = "CONFIG";
    static constexpr char SCREEN_CONFIG_COMFORT[] = "COMFORT";
    static constexpr char SCREEN_CONFIG_COLOR[] = "COLOUR";
    static constexpr char SCREEN_CONFIG_LUGGAGE[] = "LUGGAGE";
    static constexpr char SCREEN_CONFIG_PROTECTION[] = "PROTECTION";
    static constexpr char SCREEN_CONFIG_DECORATION[] = "DECORATION";
    static constexpr char SCREEN_SHOPLIST[] = "ITEMS";
    static constexpr char SCREEN_TERMS[] = "TERMS";
    static constexpr char SCREEN_VIDEOS[] = "VIDEO_GALLERY";
    static constexpr char SCREEN_CONFIGURE_DETAILS[] = "CONFIG_ACCESSORY";
    // Stands in for the accessory category list while no category is set or no ConfigureProxy is
    // registered.
    static constexpr char SCREEN_CONFIG_OTHER[] = "CONFIG_OTHER";
    static constexpr char SCREEN_CATEGORIES[] = "CATEGORIES";
    static constexpr char SCREEN_ACCESSORY_CATALOGUE[] = "ACCESSORY_CATALOGUE";
    static constexpr char SCREEN_MODELS[] = "MODELS";
    static constexpr char SCREEN_RANGE[] = "RANGE";
    static constexpr char SCREEN_ENTRY[] = "ENTRY";
    static constexpr char SCREEN_ONBOARDING[] = "ONBOARDING";

    // The class of a page reported without one, as TrackPage does.
    static constexpr char SCREEN_CLASS[] = "App";

    AnalyticsProxy();

    // Starts the service in the background; events may be logged before that has finished.
    void OnRegister() override;

    void LogEvent(const QString& aEvent, const QString& aProperty, const QString& aValue);
    // The separate overload keeps a number numeric up to the service instead of turning it into
    // text. An int converts, so 60 goes out as 60.0.
    void LogEvent(const QString& aEvent, const QString& aProperty, double aValue);
    /// Dropped while the service is not started.
    void LogPage(const QString& aScreenTitle, const QString& aScreenClass = SCREEN_CLASS);
    // Sends the localization proxy's market as it stands, where LogEventCountry upper-cases it:
    // "de" here, "DE" there. Both need a registered LocalizationProxy.
    void LogEventLanguage(const QString& aCategory);
    void LogEventCountry(const QString& aCategory);

    // Shortcuts to the configurator's proxy; without one they do nothing.
    static void TrackEvent(const QString& aEvent, const QString& aProperty, const QString& aValue);
    static void TrackEvent(const QString& aEvent, const QString& aProperty, double aValue);
    static void TrackPage(const QString& aScreenTitle);

    /// The id of the current bike's variant, which labels most events.
    static QString GetVariantName(const QString& aFallback = {});
    // Answers an empty string when no application proxy is registered or the state has no screen
    // name, so callers must be ready for one.
    static QString GetScreenName();

private:
    /// Shared with the worker that starts the service, which may outlast the proxy.
    std::shared_ptr<AnalyticsOutbox> _Outbox;
};

} // namespace Orvex::Bikes::Model::Proxies
