#pragma once

#include "screens/browse/back/MenuButtonView.h"
#include "screens/browse/common/ViewMediator.h"

namespace Orvex::Bikes::View::Mediators {

/// What a click on a back button means: it ends the free look of the configure screens, or else goes back.
class BaseBackButtonMediator : public ViewMediator<Components::MenuButtonView> {
public:
    BaseBackButtonMediator(QString aName, Components::MenuButtonView* aButton)
        : ViewMediator(std::move(aName), aButton, "No back button assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

protected:
    void BindView() override { TakeClicks(&BaseBackButtonMediator::HandleButtonClick); }

    /// A kiosk offers no way out of the showroom.
    bool IsKioskShowroom() const;

private:
    void HandleButtonClick(const QString& aName);

    bool _IsConfigureExploreMode = false;
};

} // namespace Orvex::Bikes::View::Mediators
