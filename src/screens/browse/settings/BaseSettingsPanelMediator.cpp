/*
 * Reads the current market on registration and turns the known regions into list entries for the
 * panels built on it.
 */
#include "screens/browse/settings/BaseSettingsPanelMediator.h"

#include "model/localization/LocalizationProxy.h"

namespace Orvex::Bikes::View::Mediators::Settings {

void BaseSettingsPanelMediator::OnRegister() {
    _SelectedMarket = TheLocalizationProxy()->Market();
}

std::vector<Components::Settings::ListItem> BaseSettingsPanelMediator::ListMarkets() const {
    std::vector<Components::Settings::ListItem> markets;
    // AppName goes before Name, which serves as the caption only when AppName is empty.
    for (const Model::VO::RegionVO& region : TheLocalizationProxy()->Regions())
        markets.push_back({region.AppName.isEmpty() ? region.Name : region.AppName, region.Locale});
    return markets;
}

} // namespace Orvex::Bikes::View::Mediators::Settings
