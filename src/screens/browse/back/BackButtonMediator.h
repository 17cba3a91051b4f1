#pragma once

#include "screens/browse/back/MenuButtonView.h"
#include "screens/browse/common/ViewMediator.h"

namespace Orvex::Bikes::View::Mediators {

/// The on-screen back button of the showroom and the configure screens.
class BackButtonMediator : public ViewMediator<Components::MenuButtonView> {
public:
    static constexpr char NAME[] = "BackButtonMediator";

    explicit BackButtonMediator(Components::MenuButtonView* aButton)
        : ViewMediator(NAME, aButton, "No back button assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void UpdateButton();
    void HandleButtonClick(const QString& aName);
    bool IsWanted() const;

    /// A kiosk offers no way out of the showroom.
    bool IsKioskShowroom() const;

    bool _IsConfigureExploreMode = false;
};

} // namespace Orvex::Bikes::View::Mediators
