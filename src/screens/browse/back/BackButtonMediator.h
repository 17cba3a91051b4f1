#pragma once

#include "screens/browse/back/BaseBackButtonMediator.h"

namespace Orvex::Bikes::View::Mediators {

/// The on-screen back button of the showroom and the configure screens.
class BackButtonMediator : public BaseBackButtonMediator {
public:
    static constexpr char NAME[] = "BackButtonMediator";

    explicit BackButtonMediator(Components::MenuButtonView* aButton) : BaseBackButtonMediator(NAME, aButton) {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void UpdateButton();
    bool IsWanted() const;
};

} // namespace Orvex::Bikes::View::Mediators
