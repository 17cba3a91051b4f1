/*
 * Derives its lists from the bike at each call, in two steps: first what suits the bike, then what
 * no kit on that list covers.
 */
#include "model/configure/ShopListModel.h"

#include "model/base/ConsumerFacade.h"
#include "model/bike/BikeProxy.h"

namespace Orvex::Bikes::Controller {

ShopListModel::ItemList ShopListModel::GetShoppingList() const {
    ItemList items;
    std::ranges::copy_if(TheBike->Accessories, std::back_inserter(items),
                         [this](const auto& aItem) { return TheBike->Suits(*aItem); });
    return items;
}

ShopListModel::ItemList ShopListModel::GetPricedItems() const {
    const ItemList items = GetShoppingList();
    ItemList priced;
    // Kits are sought in the filtered list, so one that does not suit the bike leaves its parts
    // priced. With kit K bundling A, the list K, A, B becomes K, B.
    std::ranges::copy_if(items, std::back_inserter(priced),
                         [&](const auto& aItem) { return !IsBundled(*aItem, items); });
    return priced;
}

bool ShopListModel::IsBundled(const Model::VO::BikeItemVO& aItem, const ItemList& aList) {
    return std::ranges::any_of(aList, [&](const auto& aKit) { return aKit->BundledAccessories.contains(aItem.ID); });
}

// A null item, a missing proxy or no current bike all count as not added.
bool ShopListModel::IsAdded(const Model::VO::BikeItemVO* aItem) {
    const auto* bikes = FindProxy<Model::Proxies::BikeProxy>();
    return aItem && bikes && bikes->Bike() && bikes->Bike()->Accessories.Contains(*aItem);
}

} // namespace Orvex::Bikes::Controller
