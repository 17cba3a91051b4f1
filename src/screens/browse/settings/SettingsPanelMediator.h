#pragma once

#include "screens/browse/settings/BaseSettingsPanelMediator.h"
#include "screens/browse/settings/SettingsPanelView.h"

namespace Orvex::Bikes::View::Mediators::Settings {

/// The market picker, an overlay that is independent of the state. A choice takes effect at once; while bikes are
/// saved, the first one of a visit has to be confirmed, and removes them.
class SettingsPanelMediator : public BaseSettingsPanelMediator {
public:
    static constexpr char NAME[] = "SettingsPanelMediator";

    explicit SettingsPanelMediator(Components::SettingsPanelView* aPanel)
        : BaseSettingsPanelMediator(NAME), _View(aPanel) {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;
    void OnRegister() override;

private:
    void Show();
    void ShowStoredMarket();
    void HandleCountryChanged(const QString& aLocale);
    void ShowCountryChangeNotification(const QString& aLocale);
    void ChangeMarket(const QString& aLocale);

    QPointer<Components::SettingsPanelView> _View;

    /// The user has confirmed a change during this visit.
    bool _AllowClearMyBike = false;
    bool _AwaitsConfirmation = false;
};

} // namespace Orvex::Bikes::View::Mediators::Settings
