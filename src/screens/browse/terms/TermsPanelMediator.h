#pragma once

#include "screens/browse/common/ViewMediator.h"
#include "screens/browse/terms/TermsPanel.h"

namespace Orvex::Bikes::View::Mediators {

/// The terms overlay, whose text follows the language whether it is shown or not.
class TermsPanelMediator : public ViewMediator<Components::TermsPanel> {
public:
    static constexpr char NAME[] = "TermsPanelMediator";

    explicit TermsPanelMediator(Components::TermsPanel* aPanel)
        : ViewMediator(NAME, aPanel, "No TermsPanel assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void HandleButtonClick(const QString& aName);
};

} // namespace Orvex::Bikes::View::Mediators
