#pragma once

#include "screens/browse/common/ViewMediator.h"
#include "screens/configure/colours/ColorSelectorView.h"

namespace Orvex::Bikes::View::Mediators::ColorSelection {

/// The colour bar of the colour state and of augmented reality.
class ColorSelectorMediator : public ViewMediator<Components::Configuration::ColorSelectorView> {
public:
    static constexpr char NAME[] = "ColorSelectorMediator";

    explicit ColorSelectorMediator(Components::Configuration::ColorSelectorView* aView, QString aName = NAME)
        : ViewMediator(std::move(aName), aView, "No ColorSelector assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void HandleState(ApplicationState aState);
    void UpdateViewColourItems();
    void UpdateViewComponent(bool aDoAnimate);
    void HandleColorSelected(const QString& aColorID);

    /// Ends with the next model, so that late pictures cannot bring back the swatches of the one before.
    Lifetime _Batch;
};

} // namespace Orvex::Bikes::View::Mediators::ColorSelection
