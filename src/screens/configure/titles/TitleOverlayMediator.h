#pragma once

#include "screens/browse/common/ViewMediator.h"
#include "screens/configure/titles/TitleOverlay.h"

namespace Orvex::Bikes::View::Mediators {

/// Names what the showroom shows while a bike is explored or configured: the model, the selected feature or
/// close-up, the colour, or the accessory category.
class TitleOverlayMediator : public ViewMediator<Components::TitleOverlay> {
public:
    static constexpr char NAME[] = "TitleOverlayMediator";

    explicit TitleOverlayMediator(Components::TitleOverlay* aView)
        : ViewMediator(NAME, aView, "No TitleOverlay assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override {}
    bool IsShowingBike() const;
    void HandleState();
    void UpdateComponent();
    Components::TitleContent ChooseContent();
    Components::TitleContent ModelContent() const;
    Components::TitleContent ExploreContent();
    void UpdateComponents();

    /// The models whose feature titles are kept, in the language in force.
    QStringList _CachedModels;
};

} // namespace Orvex::Bikes::View::Mediators
