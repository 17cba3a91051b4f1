/*
 * Answers the configure screens from the current bike and the product data, both read afresh at
 * each call. The two accessory lists differ only in the test they hand to GetAccessories, which
 * adds the checks for variant and colour and sorts the result. The questions about a single
 * accessory look it up by id among those fitted.
 */
#include "model/configure/ConfigureProxy.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/bike/BikeProxy.h"
#include "model/configure/ShopListModel.h"
#include "model/localization/LanguageUtilities.h"
#include "model/mapping/AssetMappingProxy.h"
#include "model/product/ProductDataProxy.h"

namespace Orvex::Bikes::Model::Proxies {

using namespace VO;

void ConfigureProxy::SetCurrentAccessoryCategoryID(const QString& aID) {
    // Set before sending, so that an observer reading the field finds the new id. Setting the same
    // id again sends again.
    CurrentAccessoryCategoryID = aID;
    SendNotification(Controller::Notes::OrvexBikesNotes::ACCESSORY_CATEGORY_ID_CHANGED, aID);
}

bool ConfigureProxy::HasColourCategory() const {
    return TheProductDataProxy()->IsVariantColorConfigurable();
}

std::vector<AccessoryCategoryItemVO> ConfigureProxy::GetAccessoryCategoryIDs(const QString& aModelId,
                                                                             const QString& aVariantId) const {
    std::vector<AccessoryCategoryItemVO> items;
    if (HasColourCategory())
        items.push_back({ACCESSORY_CATEGORY_COLOUR_ID, LanguageUtilities::GetText("APP_CONFIGURATION_BROWSE_COLOUR")});
    // A null result adds nothing, so the menu may hold the colour entry alone or be empty.
    if (const auto* categories = TheProductDataProxy()->GetAccessoryCategoryIDs(aModelId, aVariantId))
        items.insert(items.end(), categories->begin(), categories->end());
    return items;
}

std::optional<AccessoryCategoryItemVO> ConfigureProxy::GetAccessoryCategoryItemByID(const QString& aId) const {
    // Searches the current bike's menu, so the colour entry is found only while the colour can be
    // chosen.
    for (const AccessoryCategoryItemVO& item : GetAccessoryCategoryIDs())
        if (item.CatergoryID == aId)
            return item;
    return std::nullopt;
}

std::optional<ConfigureProxy::AccessoryList> ConfigureProxy::GetAccessoriesByCategory(const QString& aID) const {
    return GetAccessories([&](const AccessoryVO& aAccessory) {
        return !aAccessory.HideFromAccessoryList && aAccessory.IsCategoryGood(aID);
    });
}

std::optional<ConfigureProxy::AccessoryList>
ConfigureProxy::GetAccessoriesByGroup(Enums::ConfigurationGroup aGroup) const {
    return GetAccessories([&](const AccessoryVO& aAccessory) { return aAccessory.IsGroupGood(aGroup); });
}

std::optional<ConfigureProxy::AccessoryList>
ConfigureProxy::GetAccessories(const std::function<bool(const AccessoryVO&)>& aIsWanted) const {
    const auto bike = TheBikeProxy()->Bike();
    const auto* table = TheProductDataProxy()->GetAccessories();
    // No bike or no table gives nullopt, while a table in which nothing matches gives an empty
    // list. Callers can tell the two apart.
    if (!bike || !table)
        return std::nullopt;

    AccessoryList list;
    // The list tests restrictions against the variant's id, where the rules and the shop list use its name.
    for (const auto& item : table->Values())
        if (aIsWanted(*item) && item->IsVariantGood(bike->Variant->ID) && item->IsColourGood(bike->Color->ID))
            list.push_back(item);
    // Being stable, the sort keeps the table's order among equal prices: A at 80, B at 120 and C
    // at 80 become B, A, C.
    std::ranges::stable_sort(list, std::greater(), &AccessoryVO::Price);
    return list;
}

bool ConfigureProxy::IsItemCustom(const QString& aID) const {
    const auto bike = TheBikeProxy()->Bike();
    const auto item = bike ? bike->Accessories.Find(aID) : nullptr;
    return item && item->IsCustomized;
}

bool ConfigureProxy::IsItemConfiguredAndMissing(const QString& aID) const {
    const auto bike = TheBikeProxy()->Bike();
    const auto item = bike ? bike->Accessories.Find(aID) : nullptr;
    // An accessory that bundles others does not count as missing, even without an asset of its
    // own, for its parts are items in their own right.
    return item && item->BundledAccessories.isEmpty() && !TheAssetMappingProxy()->HasAssetInMapping(*bike, aID);
}

int ConfigureProxy::GetAddedCount() const {
    const auto bike = TheBikeProxy()->Bike();
    // Counts the same items that PricingProxy adds up, so the number and the price agree on what
    // is bundled.
    return bike ? static_cast<int>(Controller::ShopListModel(bike).GetPricedItems().size()) : 0;
}

} // namespace Orvex::Bikes::Model::Proxies
