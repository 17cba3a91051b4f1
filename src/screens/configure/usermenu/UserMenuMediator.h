#pragma once

#include "screens/browse/common/ViewMediator.h"
#include "screens/configure/usermenu/UserMenuView.h"

namespace Orvex::Bikes::View::Mediators {

/// Shows the user menu on the landscape 3D screens of a bike that has something to configure.
class UserMenuMediator : public ViewMediator<Components::UserMenuView> {
public:
    static constexpr char NAME[] = "UserMenuMediator";

    explicit UserMenuMediator(Components::UserMenuView* aMenu)
        : ViewMediator(NAME, aMenu, "No UserMenuView assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void OnStateChange(ApplicationState aState);
    void CheckShowState();
    bool HasChoices() const;
    void HandleButtonClick(const QString& aName);

    bool _ShouldShow = false;
};

} // namespace Orvex::Bikes::View::Mediators
