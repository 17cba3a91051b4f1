#pragma once

#include "reviewtool/shell/BaseMediator.h"
#include "showroom/view/ViewController.h"

namespace Orvex::ReviewTool::View::Mediators {

/// Makes the view controller, keeps it in the explore mode at the highest quality while the review screen is up, and
/// turns the camera to the poses it is sent.
class ViewControllerMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "ViewControllerMediator";

    ViewControllerMediator() : BaseMediator(NAME) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

    Bikes::View::Components::Viewcontroller::ViewController* Controller() const { return _ViewController; }

protected:
    void HandleStateChanged(ApplicationState aState) override;

private:
    QPointer<Bikes::View::Components::Viewcontroller::ViewController> _ViewController;
};

} // namespace Orvex::ReviewTool::View::Mediators
