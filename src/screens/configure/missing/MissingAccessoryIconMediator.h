#pragma once

#include "platform/mvc/Mediator.h"
#include "screens/configure/missing/MissingAccessoryIconOverlay.h"

namespace Orvex::Bikes::View::Mediators {

/// Shows the missing-accessory sign on request, and takes it away with every change of screen.
class MissingAccessoryIconMediator : public Mediator {
public:
    static constexpr char NAME[] = "MissingAccessoryIconMediator";

    explicit MissingAccessoryIconMediator(Components::MissingAccessoryIconOverlay* aOverlay)
        : Mediator(NAME), _Overlay(aOverlay) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    QPointer<Components::MissingAccessoryIconOverlay> _Overlay;
};

} // namespace Orvex::Bikes::View::Mediators
