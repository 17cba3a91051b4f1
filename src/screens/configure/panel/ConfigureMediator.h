/*
 * Connects the configure panel with the proxies that hold the bike, the products and the current
 * choice. HandleNotification turns notifications into calls on the panel, and the handlers bound
 * in BindView turn the panel's events into notifications. The mediator itself remembers only which
 * variant the menu stands for and whether the disclaimer has been shown.
 */
#pragma once

#include "model/records/bike/BikeVO.h"
#include "screens/browse/common/ViewMediator.h"
#include "screens/configure/panel/ConfigurePanelView.h"

namespace Orvex::Bikes::View::Mediators {

/// Draws the configure states in the side panel, and turns its taps into changes of the bike.
class ConfigureMediator : public ViewMediator<Components::ConfigurePanelView> {
public:
    static constexpr char NAME[] = "ConfigureMediator";

    explicit ConfigureMediator(Components::ConfigurePanelView* aPanel)
        : ViewMediator(NAME, aPanel, "No ConfiguratorMenu assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    using Items = std::vector<Components::ConfigureItem>;

    void BindView() override;

    // CheckShowState looks at the orientation, SetState at the state and the bike, and ShowContent
    // fills a panel that is already showing.
    void CheckShowState();
    void SetState(ApplicationState aState);
    void ShowContent(ApplicationState aState);
    void ShowAccessoryList(const QString& aID);
    void HandleBikeChange();
    void HandleBikeItemChanged();
    // Nothing for an empty id or a category without a collection; an empty vector for a category
    // whose collection is empty.
    std::optional<Items> GetItems(const QString& aCategoryID) const;
    Components::ConfigureItem Convert(const Model::VO::AccessoryVO& aAccessory) const;

    void HandleSelectCategory(const QString& aID);
    void HandleSelectAccessory(const QString& aID);
    void HandleAddItem(const QString& aID);
    void HandleRemoveItem(const QString& aID);
    void HandleExpandItem(const QString& aID);
    void HandleCollapseItem(const QString& aID);
    void HandleDisclaimerClick();
    void ShowMissingIcon(bool aShow) const;

    /// The variant that the menu and the lists were built for.
    std::weak_ptr<Model::VO::VariantVO> _MenuVariant;
    bool _ShownDisclaimer = false;
};

} // namespace Orvex::Bikes::View::Mediators
