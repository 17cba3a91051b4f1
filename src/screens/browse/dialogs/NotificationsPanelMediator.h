#pragma once

#include "core/dialogs/NotificationVO.h"
#include "screens/browse/common/ViewMediator.h"
#include "screens/browse/dialogs/NotificationsPanel.h"

namespace Orvex::Bikes::View::Mediators {

/// Shows one question at a time and reports its answer. A question that is replaced, or closed from elsewhere, gets
/// none.
class NotificationsPanelMediator : public ViewMediator<Components::NotificationsPanel> {
public:
    static constexpr char NAME[] = "NotificationsPanelMediator";

    explicit NotificationsPanelMediator(Components::NotificationsPanel* aPanel)
        : ViewMediator(NAME, aPanel, "No notification panel assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void Show(const Core::Model::VO::NotificationVO& aDialog);
    void HandleButtonClick(const QString& aName);

    Core::Model::VO::NotificationResponseHandler _NotificationHandler;
    bool _AwaitsAnswer = false;
};

} // namespace Orvex::Bikes::View::Mediators
