#pragma once

#include "model/collections/OrderedMap.h"
#include "model/records/api/AccessoryCatalogueCategoryVO.h"
#include "model/records/api/AccessoryCatalogueDataVO.h"
#include "platform/math/Math.h"
#include "platform/storage/Json.h"

#include <limits>

namespace Orvex::Bikes::Model {

/// A market's accessories, indexed by category and by bike. The indexes hold positions in the list of accessories, so
/// a query compares no texts.
class AccessoryCatalogue {
public:
    using AccessoryList = std::vector<std::shared_ptr<const VO::API::AccessoryCatalogueDataVO>>;
    using CategoryTable = OrderedMap<QString, VO::API::AccessoryCatalogueCategoryVO>;

    /// Throws when a value is of the wrong kind or a category comes twice.
    static AccessoryCatalogue Read(const Json& aDocument);

    const CategoryTable& Categories() const { return _Categories; }
    /// Of the prices above 0; not-a-number when there is none.
    float MinPrice() const { return _MinPrice; }
    float MaxPrice() const { return _MaxPrice; }

    /// The accessories that pass all three filters. An empty list is no filter, and an end of the price range (lowest,
    /// highest) that is 0 is open. With a price filter the cheapest come first, otherwise those with a picture.
    AccessoryList Filter(const QStringList& aBikeIds, const QStringList& aCategories, Vector2 aPriceRange) const;

private:
    using Positions = std::vector<std::size_t>;
    using Index = std::unordered_map<QString, Positions>;

    void ReadCategory(const Json& aCategory);
    std::size_t Add(VO::API::AccessoryCatalogueDataVO aAccessory);
    Positions Gather(const Index& aIndex, const QStringList& aKeys) const;
    Positions Select(const QStringList& aBikeIds, const QStringList& aCategories) const;

    AccessoryList _Accessories;
    std::unordered_map<QString, std::size_t> _PartPositions;
    CategoryTable _Categories;
    Index _CategoryAccessoryMapping;
    Index _BikeAcccessoryMapping;
    float _MinPrice = std::numeric_limits<float>::quiet_NaN();
    float _MaxPrice = std::numeric_limits<float>::quiet_NaN();
};

} // namespace Orvex::Bikes::Model
