/*
 * Passes market calls on to the country list and turns its selections and the close button into
 * events. The list is wrapped in a short-lived MarketList where locales are involved, which works
 * because that wrapper keeps nothing but a reference.
 */
#include "screens/browse/settings/SettingsPanelView.h"

#include "baselib/logging/DebugLogger.h"

namespace Orvex::Bikes::View::Components {

using Settings::MarketList;

void SettingsPanelView::SetCountries(std::vector<Settings::ListItem> aItems) {
    if (_CountryList)
        MarketList(*_CountryList).SetCountries(std::move(aItems));
}

// Without a list the result is empty, whereas a list with nothing centred gives the default
// locale.
QString SettingsPanelView::GetCurrentCountry() const {
    return _CountryList ? MarketList(*_CountryList).GetCurrentCountry() : QString();
}

void SettingsPanelView::SetCurrentCountry(const QString& aCountry, float aDuration) {
    if (_CountryList)
        MarketList(*_CountryList).SetCurrentCountry(aCountry, aDuration);
}

void SettingsPanelView::SetSelectLabel(const QString& aLabel) {
    if (_CountryList)
        _CountryList->UpdateSelectLabel(aLabel);
}

void SettingsPanelView::HandleButtonClick(const QString& aName) {
    BaseButtonBehavior::HandleButtonClick(aName);
    if (aName == "CloseSettings")
        Close();
}

void SettingsPanelView::Awake() {
    // Without a list the close button still works, but CountryChanged is not raised.
    if (!_CountryList)
        return Vosk::StageLib::Utilities::Logging::DebugLogger::LogError("No country list panel assigned.");
    _CountryList->ItemSelected.Add(
        this, [this](const Settings::ListItem& aItem) { CountryChanged(MarketList::LocaleOf(aItem)); });
}

} // namespace Orvex::Bikes::View::Components
