#pragma once

#include "model/records/bike/BikeVO.h"

namespace Orvex::Bikes::Controller {

/// The shop list of a bike: its fitted accessories that suit its colour and variant.
class ShopListModel {
public:
    using ItemList = std::vector<std::shared_ptr<Model::VO::AccessoryVO>>;

    explicit ShopListModel(std::shared_ptr<const Model::VO::BikeVO> aBike) : TheBike(std::move(aBike)) {}

    /// In the order of fitting; kit children are items of their own.
    ItemList GetShoppingList() const;
    /// The shop list without the bundled items, which are neither priced nor counted.
    ItemList GetPricedItems() const;

    /// Whether an item of the list includes this one.
    static bool IsBundled(const Model::VO::BikeItemVO& aItem, const ItemList& aList);
    /// Whether the item is on the current bike, which need not be TheBike.
    static bool IsAdded(const Model::VO::BikeItemVO* aItem);

    std::shared_ptr<const Model::VO::BikeVO> TheBike;
};

} // namespace Orvex::Bikes::Controller
