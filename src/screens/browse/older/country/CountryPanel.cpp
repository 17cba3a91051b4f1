/*
 * Fills and fades the list of markets, runs the swipe beside the fade, and passes a click on an
 * entry on as the locale of its market. Each access to the selection goes through a MarketList
 * made on the spot around the list, so the panel keeps no selection of its own.
 */
#include "screens/browse/older/country/CountryPanel.h"

#include "baselib/logging/DebugLogger.h"
#include "model/localization/LocalizationProxy.h"
#include "screens/browse/settings/MarketList.h"

namespace Orvex::Bikes::View::Components {

using Settings::MarketList;

namespace {

constexpr float SWIPE_DELAY = 1;

} // namespace

void CountryPanel::SetItems(std::vector<Settings::ListItem> aItems) {
    if (!CountryList)
        return;
    // Read before the entries are replaced, so that the same market can be centred again in the
    // new ones.
    const QString centred = MarketList(*CountryList).GetCurrentCountry();
    CountryList->SetItems(std::move(aItems));
    if (centred != Model::Proxies::LocalizationProxy::DEFAULT_LOCALE)
        SetCurrentCountry(centred);
}

void CountryPanel::SetCurrentCountry(const QString& aCountry) {
    if (CountryList)
        MarketList(*CountryList).SetCurrentCountry(aCountry, 0);
}

void CountryPanel::Show(float aDuration, float aStartDelay) {
    BaseFadeTransitionBehavior::Show(aDuration, aStartDelay);
    // The swipe waits its own second, whatever delay the fade was given.
    Swipe().Show(SWIPE_DELAY);
}

void CountryPanel::Hide(float aDuration, float aEndDelay) {
    BaseFadeTransitionBehavior::Hide(aDuration, aEndDelay);
    Swipe().Hide();
}

void CountryPanel::Awake() {
    if (!CountryList)
        return Vosk::StageLib::Utilities::Logging::DebugLogger::LogError("CountryPanel needs a List component");
    CountryList->CurrentItemClicked.Add(
        this, [this](const Settings::ListItem& aItem) { CountrySelected(MarketList::LocaleOf(aItem)); });
}

} // namespace Orvex::Bikes::View::Components
