#pragma once

#include "model/base/BaseProxy.h"
#include "model/records/bike/AccessoryCategoryItemVO.h"
#include "model/records/bike/AccessoryVO.h"
#include "model/state/ApplicationState.h"

namespace Orvex::Bikes::Model::Proxies {

/// The state that the configure screens share, and their questions about the current bike's accessories.
class ConfigureProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "ConfigureProxy";
    /// The id of the configure menu's entry for the colours.
    static constexpr char ACCESSORY_CATEGORY_COLOUR_ID[] = "Colour";

    using AccessoryList = std::vector<std::shared_ptr<VO::AccessoryVO>>;

    ConfigureProxy() : BaseProxy(NAME) {}

    /// Sets CurrentAccessoryCategoryID and sends ACCESSORY_CATEGORY_ID_CHANGED.
    void SetCurrentAccessoryCategoryID(const QString& aID);

    bool HasColourCategory() const;
    /// The configure menu: the colour entry, if there is a choice, then the accessory categories. Empty ids stand for
    /// the current bike's.
    std::vector<VO::AccessoryCategoryItemVO> GetAccessoryCategoryIDs(const QString& aModelId = {},
                                                                     const QString& aVariantId = {}) const;
    std::optional<VO::AccessoryCategoryItemVO> GetAccessoryCategoryItemByID(const QString& aId) const;

    /// What is on offer for the current bike, dearest first; none when its variant has no accessories at all.
    std::optional<AccessoryList> GetAccessoriesByCategory(const QString& aID) const;
    /// Likewise, but with the hidden accessories.
    std::optional<AccessoryList> GetAccessoriesByGroup(Enums::ConfigurationGroup aGroup) const;

    /// Whether the accessory is fitted and is a customised part.
    bool IsItemCustom(const QString& aID) const;
    /// Whether the accessory is fitted but cannot be shown in 3D.
    bool IsItemConfiguredAndMissing(const QString& aID) const;
    /// The number of items on the current bike's shop list that are not bundled.
    int GetAddedCount() const;

    std::shared_ptr<VO::AccessoryVO> CurrentDetailsAccessory; ///< The one whose details are open.
    QString CurrentAccessoryCategoryID;                       ///< The one open in the configure list.
    QString CurrentRangeID;
    QString CurrentCategoryID;                           ///< The bike category whose models the grid lists.
    Enums::ApplicationState ConfigureDetailsBaseState{}; ///< Where closing the details returns to.

private:
    std::optional<AccessoryList> GetAccessories(const std::function<bool(const VO::AccessoryVO&)>& aIsWanted) const;
};

} // namespace Orvex::Bikes::Model::Proxies
