/*
 * Reacts to the notifications of a market change and starts the next load. Any name but
 * LANGUAGE_LOADED leads to LocalizationProxy::Load with the market that MarketOf finds. Once those
 * texts are in, LANGUAGE_LOADED starts the product data and redraws the registered texts.
 * Analytics may be absent; the other proxies must be registered.
 */
#include "model/localization/LocaleChangeCommand.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/product/ProductDataProxy.h"

namespace Orvex::Bikes::Controller::Commands {

using namespace Model::Proxies;
using Notes::OrvexBikesNotes;

namespace {

/// The market that the notification names; LANGUAGE_UPDATE names none.
QString MarketOf(const Notification& aNotification) {
    if (aNotification.Name() == OrvexBikesNotes::MARKET_UPDATE)
        return aNotification.Body(OrvexBikesNotes::MARKET_UPDATE);
    if (aNotification.Name() == OrvexBikesNotes::REGIONS_LOADED)
        return aNotification.Body(OrvexBikesNotes::REGIONS_LOADED);
    // Load takes an empty market as DEFAULT_LOCALE.
    return {};
}

} // namespace

void LocaleChangeCommand::Execute(const Notification& aNotification) {
    auto* localization = RetrieveProxy<LocalizationProxy>();
    auto* analytics = RetrieveProxy<AnalyticsProxy>();

    if (aNotification.Name() == OrvexBikesNotes::LANGUAGE_LOADED) {
        RetrieveProxy<ProductData::ProductDataProxy>()->LoadData(localization->Market());
        localization->UpdateChildren();
        if (analytics)
            analytics->LogEventLanguage(AnalyticsProxy::CAT_CONFIGURATOR);
        // Going on to Load would bring another LANGUAGE_LOADED, and so an endless round of loads.
        return;
    }

    localization->Load(MarketOf(aNotification));
    if (analytics && aNotification.Name() == OrvexBikesNotes::MARKET_UPDATE)
        analytics->LogEventCountry(AnalyticsProxy::CAT_CONFIGURATOR);
}

} // namespace Orvex::Bikes::Controller::Commands
