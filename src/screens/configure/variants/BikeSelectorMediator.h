#pragma once

#include "screens/browse/common/ViewMediator.h"
#include "screens/configure/variants/BikeSelector.h"

namespace Orvex::Bikes::View::Mediators {

/// Offers the model's variants and the user's saved bike while the whole bike is explored in landscape.
class BikeSelectorMediator : public ViewMediator<Components::BikeSelector> {
public:
    static constexpr char NAME[] = "BikeSelectorMediator";

    explicit BikeSelectorMediator(Components::BikeSelector* aSelector)
        : ViewMediator(NAME, aSelector, "No BikeSelector assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    bool ShouldShow() const;
    void ShowView(bool aShow, bool aShowDelay);
    void UpdateData();
    void UpdateBike();
    void HandleBikeSelected(const QString& aName);
};

} // namespace Orvex::Bikes::View::Mediators
