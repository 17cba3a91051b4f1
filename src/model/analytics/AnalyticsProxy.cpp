/*
 * Turns calls from the rest of the application into events and screen views for the analytics
 * service, and finds the names of the current variant and screen. The outbox does the sending;
 * this side adds a debug line for what went out, either at once in Send or after the start for the
 * events that had waited. The static shortcuts look the proxy up on each call and then take the
 * same path as the member functions.
 */
#include "model/analytics/AnalyticsProxy.h"

#include "baselib/logging/DebugLogger.h"
#include "model/analytics/AnalyticsOutbox.h"
#include "model/base/ConsumerFacade.h"
#include "model/bike/BikeProxy.h"
#include "model/configure/ConfigureProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/state/ApplicationProxy.h"
#include "platform/async/Worker.h"

namespace Orvex::Bikes::Model::Proxies {

using EventData = AnalyticsOutbox::EventData;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

void LogSent(const EventData& aEvent) {
    DebugLogger::LogWarning("LogEvent: {0} - {1} - {2}", aEvent.EventName, aEvent.Property,
                            QVariant::fromStdVariant(aEvent.Value));
}

// A queued event is not logged here. OnRegister logs it once Start has sent it, so the debug log
// shows an event when it goes out, not when it is raised.
void Send(AnalyticsOutbox& aOutbox, const EventData& aEvent) {
    if (aOutbox.Send(aEvent))
        LogSent(aEvent);
}

// A missing proxy and an empty category both end in SCREEN_CONFIG_OTHER; a category "luggage"
// would give "LUGGAGE".
QString AccessoryCategoryScreen() {
    const auto* configure = FindProxy<ConfigureProxy>();
    const QString category = configure ? configure->CurrentAccessoryCategoryID : QString();
    return category.isEmpty() ? AnalyticsProxy::SCREEN_CONFIG_OTHER : category.toUpper();
}

} // namespace

AnalyticsProxy::AnalyticsProxy() : BaseProxy(NAME), _Outbox(std::make_shared<AnalyticsOutbox>()) {}

void AnalyticsProxy::OnRegister() {
    // The lambda holds its own reference to the outbox and does not capture the proxy, so the
    // outbox lives until Start is done even if the proxy goes first. If the prerequisites fail,
    // Start throws, Catch logs the reason, and events go on queuing up to the outbox's limit.
    RunOnWorker([outbox = _Outbox] {
        return outbox->Start();
    }).Then([](const std::vector<EventData>& aSent) {
          std::ranges::for_each(aSent, LogSent);
      }).Catch([](const Failure& aFailure) {
        qWarning().noquote() << "Could not resolve the analytics service's dependencies:" << aFailure.Message();
    });
}

void AnalyticsProxy::LogEvent(const QString& aEvent, const QString& aProperty, const QString& aValue) {
    Send(*_Outbox, {aEvent, aProperty, aValue});
}

void AnalyticsProxy::LogEvent(const QString& aEvent, const QString& aProperty, double aValue) {
    Send(*_Outbox, {aEvent, aProperty, aValue});
}

void AnalyticsProxy::LogPage(const QString& aScreenTitle, const QString& aScreenClass) {
    if (_Outbox->SendScreenView(aScreenTitle, aScreenClass))
        DebugLogger::LogWarning("LogPage: {0} - {1}", aScreenTitle, aScreenClass);
    else
        DebugLogger::LogWarning("LogPage: the analytics service is missing");
}

void AnalyticsProxy::LogEventLanguage(const QString& aCategory) {
    LogEvent(aCategory, "LanguageSelected", TheLocalizationProxy()->Market());
}

void AnalyticsProxy::LogEventCountry(const QString& aCategory) {
    LogEvent(aCategory, "CountrySelected", TheLocalizationProxy()->Market().toUpper());
}

void AnalyticsProxy::TrackEvent(const QString& aEvent, const QString& aProperty, const QString& aValue) {
    if (auto* analytics = FindProxy<AnalyticsProxy>())
        analytics->LogEvent(aEvent, aProperty, aValue);
}

void AnalyticsProxy::TrackEvent(const QString& aEvent, const QString& aProperty, double aValue) {
    if (auto* analytics = FindProxy<AnalyticsProxy>())
        analytics->LogEvent(aEvent, aProperty, aValue);
}

void AnalyticsProxy::TrackPage(const QString& aScreenTitle) {
    if (auto* analytics = FindProxy<AnalyticsProxy>())
        analytics->LogPage(aScreenTitle);
}

QString AnalyticsProxy::GetVariantName(const QString& aFallback) {
    const auto* bikes = FindProxy<BikeProxy>();
    // Only a missing proxy is logged; with no current bike the fallback is answered silently.
    if (!bikes)
        DebugLogger::LogWarning("GetVariantName: no bike proxy is registered");
    return bikes && bikes->Bike() ? bikes->Bike()->Variant->ID : aFallback;
}

QString AnalyticsProxy::GetScreenName() {
    const auto* application = FindProxy<ApplicationProxy>();
    if (!application)
        return {};

    using enum Enums::ApplicationState;
    // Built on the first call and kept. CountrySelect and SettingsMenu share one name, so their
    // views are counted together.
    static const std::map<Enums::ApplicationState, QString> SCREENS{
        {AR, SCREEN_AR},
        {Configure, SCREEN_CONFIG},
        {ConfigureColor, SCREEN_CONFIG_COLOR},
        {ConfigureDetails, SCREEN_CONFIGURE_DETAILS},
        {CountrySelect, SCREEN_SETTINGS},
        {SettingsMenu, SCREEN_SETTINGS},
        {Explore, SCREEN_EXPLORE},
        {ShopList, SCREEN_SHOPLIST},
        {Categories, SCREEN_CATEGORIES},
        {RangeMenu, SCREEN_ENTRY},
        {RangeSelect, SCREEN_RANGE},
        {BikeVideos, SCREEN_VIDEOS},
        {AccessoriesCatalogue, SCREEN_ACCESSORY_CATALOGUE},
        {Models, SCREEN_MODELS},
        {OnBoarding, SCREEN_ONBOARDING},
    };
    const Enums::ApplicationState state = application->State();
    // Handled before the map because this name depends on the chosen category, not on the state
    // alone.
    if (state == ConfigureCategoryList)
        return AccessoryCategoryScreen();
    if (SCREENS.contains(state))
        return SCREENS.at(state);
    DebugLogger::LogWarning("No screen name defined for state: {0}", state == Review ? "Review" : "Blogs");
    return {};
}

} // namespace Orvex::Bikes::Model::Proxies
