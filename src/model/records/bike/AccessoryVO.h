#pragma once

#include "model/enums/ConfigurationGroup.h"
#include "model/records/bike/BikeItemVO.h"

#include <algorithm>
#include <vector>

namespace Orvex::Bikes::Model::VO {

/// An accessory of one model and variant.
///
/// Kits and their children point at each other, so these links own nothing: the accessories of a variant live in one
/// store, and a shared pointer to any of them keeps the whole store alive.
struct AccessoryVO : BikeItemVO {
    Enums::ConfigurationGroup ConfigurationGroup = Enums::ConfigurationGroup::Other;
    QString CatergoryID;
    QString CategoryName;
    bool HideFromAccessoryList = false; ///< It is not offered, but can still be fitted as a kit child.
    QStringList RequiredAccessories;    ///< Ids of the accessories that must come with it.
    QStringList BundledAccessories;     ///< Ids of those included with it, which are neither priced nor counted.
    QString Model;
    std::vector<AccessoryVO*> Accessories; ///< Its kit children: the required accessories, then the bundled ones.
    std::vector<AccessoryVO*> Dependants;  ///< The kits that hold it.

    /// Makes an accessory of the same store a kit child of this one, unless it is one already.
    void AddChild(AccessoryVO& aChild) {
        if (std::ranges::find(Accessories, &aChild) != Accessories.end())
            return;
        Accessories.push_back(&aChild);
        aChild.Dependants.push_back(this);
    }

    bool IsCategoryGood(const QString& aID) const { return CatergoryID == aID; }
    bool IsGroupGood(Enums::ConfigurationGroup aGroup) const { return ConfigurationGroup == aGroup; }
};

} // namespace Orvex::Bikes::Model::VO
