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

    /// From the dialog's showing to the start of its hiding.
    bool IsOpen() const { return _IsOpen; }

private:
    QPointer<Components::DialogViewComponent> _View;
    bool _IsOpen = false;
};

} // namespace Orvex::ReviewTool::View::Mediators
