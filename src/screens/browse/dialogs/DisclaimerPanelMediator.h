#pragma once

#include "screens/browse/common/ViewMediator.h"
#include "screens/browse/dialogs/DisclaimerPanel.h"

namespace Orvex::Bikes::View::Mediators {

/// Shows the disclaimer about customised parts until any of its buttons is pressed.
class DisclaimerPanelMediator : public ViewMediator<Components::DisclaimerPanel> {
public:
    static constexpr char NAME[] = "DisclaimerPanelMediator";

    explicit DisclaimerPanelMediator(Components::DisclaimerPanel* aPanel)
        : ViewMediator(NAME, aPanel, "No disclaimer panel assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void HandleButtonClick(const QString& aName);
};

} // namespace Orvex::Bikes::View::Mediators
