#pragma once

#include "platform/mvc/Mediator.h"
#include "reviewtool/interface/DialogViewComponent.h"

namespace Orvex::ReviewTool::View::Mediators {

/// Shows "ReviewTool.ShowDialog", holding the camera still while a dialog is up.
class DialogMediator : public Mediator {
public:
    static constexpr char NAME[] = "DialogMediator";

    explicit DialogMediator(Components::DialogViewComponent* aView) : Mediator(NAME), _View(aView) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    QPointer<Components::DialogViewComponent> _View;
};

} // namespace Orvex::ReviewTool::View::Mediators
