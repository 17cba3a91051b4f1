/*
 * Declares the mediator that ties the rotate hint's view to application state and screen
 * orientation.
 */
#pragma once

#include "model/base/BaseMediator.h"
#include "showroom/hints/RotateDeviceView.h"

namespace Orvex::Bikes::View::Mediators {

/// Shows the rotate hint while the explore screen is upright.
class RotateDeviceMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "RotateDeviceMediator";

    explicit RotateDeviceMediator(Components::RotateDeviceView* aView) : BaseMediator(NAME), _View(aView) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    // Not owned; it becomes null when the view is destroyed, which the handlers check before using
    // it.
    QPointer<Components::RotateDeviceView> _View;
};

} // namespace Orvex::Bikes::View::Mediators
