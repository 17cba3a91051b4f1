#pragma once

#include "model/records/bike/BikeVO.h"
#include "screens/browse/common/ViewMediator.h"
#include "screens/configure/shoplist/ShopList.h"

namespace Orvex::Bikes::View::Mediators {

/// Fills the shop list, in which an accessory that is removed stays on offer until the screen is entered again.
class ShopListMediator : public ViewMediator<Components::ShopList::ShopList> {
public:
    static constexpr char NAME[] = "ShopListMediator";

    explicit ShopListMediator(Components::ShopList::ShopList* aList)
        : ViewMediator(NAME, aList, "No ShopList assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void HandleState(ApplicationState aState);
    void Update();
    std::vector<Components::ShopList::ShopListItem> GetList(const Model::VO::BikeVO& aBike) const;
    void HandleShopItemClick(const QString& aID, bool aIsOption);
    void HandleButtonClick(const QString& aName);
    void HandleDisclaimerClick();

    /// Holds everything that has been on the bike since the screen was entered.
    std::shared_ptr<Model::VO::BikeVO> _ShopListBike;
};

} // namespace Orvex::Bikes::View::Mediators
