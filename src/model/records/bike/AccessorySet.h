#pragma once

#include "model/collections/Search.h"
#include "model/records/bike/AccessoryVO.h"

#include <memory>

namespace Orvex::Bikes::Model::VO {

/// The accessories fitted to a bike: each object at most once, in the order of fitting.
class AccessorySet {
public:
    /// Tells whether the accessory was new to the set.
    bool Add(std::shared_ptr<AccessoryVO> aAccessory) {
        if (Contains(*aAccessory))
            return false;
        _Items.push_back(std::move(aAccessory));
        return true;
    }

    /// Tells whether the accessory was in the set.
    bool Remove(const BikeItemVO& aItem) {
        return std::erase_if(_Items, [item = &aItem](const auto& aFitted) { return aFitted.get() == item; }) > 0;
    }

    bool Contains(const BikeItemVO& aItem) const {
        return std::ranges::any_of(_Items, [&](const auto& aFitted) { return aFitted.get() == &aItem; });
    }

    /// The fitted accessory with that id, or null.
    std::shared_ptr<AccessoryVO> Find(const QString& aID) const { return FirstWith(_Items, &AccessoryVO::ID, aID); }

    QStringList IDs() const {
        QStringList ids;
        for (const auto& item : _Items)
            ids.append(item->ID);
        return ids;
    }

    bool empty() const { return _Items.empty(); }
    std::size_t size() const { return _Items.size(); }
    auto begin() const { return _Items.begin(); }
    auto end() const { return _Items.end(); }

private:
    std::vector<std::shared_ptr<AccessoryVO>> _Items;
};

} // namespace Orvex::Bikes::Model::VO
