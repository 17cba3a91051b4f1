#pragma once

#include "screens/browse/older/country/CountryPanel.h"
#include "screens/browse/settings/BaseSettingsPanelMediator.h"

namespace Orvex::Bikes::View::Mediators::Settings {

/// The screen of the state CountrySelect. A chosen market takes effect at once, without a question.
class CountryPanelMediator : public BaseSettingsPanelMediator {
public:
    static constexpr char NAME[] = "CountryPanelMediator";

    explicit CountryPanelMediator(Components::CountryPanel* aPanel) : BaseSettingsPanelMediator(NAME), _View(aPanel) {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;
    void OnRegister() override;

private:
    void UpdateCountriesList() { _View->SetItems(ListMarkets()); }
    void UpdateCurrentCountry();

    QPointer<Components::CountryPanel> _View;
};

} // namespace Orvex::Bikes::View::Mediators::Settings
