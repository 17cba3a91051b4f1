#pragma once

#include "model/base/BaseMediator.h"
#include "screens/browse/picker/ListItem.h"

namespace Orvex::Bikes::View::Mediators::Settings {

/// What the panels that offer the markets share.
class BaseSettingsPanelMediator : public BaseMediator {
public:
    using BaseMediator::BaseMediator;

    void OnRegister() override;

protected:
    /// One entry for each market, carrying its locale.
    std::vector<Components::Settings::ListItem> ListMarkets() const;

    /// The market that the panel holds as chosen.
    QString _SelectedMarket;
};

} // namespace Orvex::Bikes::View::Mediators::Settings
