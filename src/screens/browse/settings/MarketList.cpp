/*
 * Translates between locales and positions in a ScrollList: the locale travels in an item's Data,
 * and selecting a market means finding the first item that carries it.
 */
#include "screens/browse/settings/MarketList.h"

#include "baselib/logging/DebugLogger.h"
#include "model/localization/LocalizationProxy.h"

namespace Orvex::Bikes::View::Components::Settings {

QString MarketList::LocaleOf(const ListItem& aItem) {
    // The pointer form of any_cast gives null for missing or differently typed data, where the
    // reference form would throw.
    const auto* locale = std::any_cast<QString>(&aItem.Data);
    return locale ? *locale : QString();
}

void MarketList::SetCountries(std::vector<ListItem> aItems) {
    // Read before the items are replaced, since it comes from the list's current item.
    const QString current = GetCurrentCountry();
    _List.SetItems(std::move(aItems));
    SetCurrentCountry(current, 0);
}

QString MarketList::GetCurrentCountry() const {
    const QString locale = _List.CurrentItem() ? LocaleOf(*_List.CurrentItem()) : QString();
    return locale.isEmpty() ? Model::Proxies::LocalizationProxy::DEFAULT_LOCALE : locale;
}

void MarketList::SetCurrentCountry(const QString& aCountry, float aDuration) {
    const auto found = std::ranges::find(_List.Items(), aCountry, LocaleOf);
    // An unknown locale leaves the selection and the scroll position as they were.
    if (found == _List.Items().end())
        return Vosk::StageLib::Utilities::Logging::DebugLogger::LogWarning("No matching item found for country: " +
                                                                           aCountry);
    const auto index = static_cast<int>(found - _List.Items().begin());
    _List.ResetAll();
    _List.SetSelectedState(index, true);
    _List.CurrentSelectionIndex = index;
    _List.SetScrollPosition(static_cast<float>(index), aDuration);
}

} // namespace Orvex::Bikes::View::Components::Settings
