#pragma once

#include "model/base/BaseMediator.h"
#include "platform/ui/Element.h"

namespace Orvex::Bikes::View::Mediators {

/// Starts the AR screen clean. The showroom's screens fade out by themselves when AR begins, and would lie over the
/// camera's picture while they do, so the element that holds them is out of sight for as long as AR lasts.
class ARScreenMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "ARScreenMediator";

    explicit ARScreenMediator(Element* aShowroomScreens) : BaseMediator(NAME), _ShowroomScreens(aShowroomScreens) {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    QPointer<Element> _ShowroomScreens;
};

} // namespace Orvex::Bikes::View::Mediators
