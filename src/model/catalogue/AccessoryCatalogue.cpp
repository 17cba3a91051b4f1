/*
 * Turns the catalogue document into one list of records with indexes over it, and answers filter
 * queries from them. Reading goes category by category and keeps one record per part number, which
 * the indexes refer to by its position in _Accessories. Those positions hold only because the list
 * grows at its end and is never sorted or shortened. A query collects positions, orders them by a
 * sort key and turns them into records last.
 */
#include "model/catalogue/AccessoryCatalogue.h"

#include "baselib/logging/DebugLogger.h"
#include "model/product/ProductValues.h"

#include <numeric>

namespace Orvex::Bikes::Model {
namespace {

using namespace ProductValues;
using namespace VO::API;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

AccessoryCatalogueDataVO ReadAccessory(const Json& aObject, const QString& aPartNumber) {
    const QString thumbnailUrl = GetString(aObject, "thumbnailUrl");
    return {.PartNumber = aPartNumber,
            .Name = GetString(aObject, "name"),
            .GlobalName = GetString(aObject, "globalName"),
            .Description = GetString(aObject, "description"),
            .ThumbnailUrl = thumbnailUrl,
            .NoThumb = thumbnailUrl.isEmpty() || thumbnailUrl.contains(u"no-image"),
            .Price = GetNumber(aObject, "price"),
            .InstallationPrice = GetNumber(aObject, "installationPrice")};
}

// Both ends are inclusive: the range (0, 50) accepts 0 and 50 but not 50.01, and (20, 0) accepts
// 20 and everything above.
bool IsWithin(float aPrice, Vector2 aRange) {
    return (aRange.x == 0 || aRange.x <= aPrice) && (aRange.y == 0 || aPrice <= aRange.y);
}

} // namespace

AccessoryCatalogue AccessoryCatalogue::Read(const Json& aDocument) {
    AccessoryCatalogue catalogue;
    for (const Json& category : GetArray(aDocument, "categories"))
        catalogue.ReadCategory(category);
    DebugLogger::Log(QString("Added: %1 categories").arg(catalogue._Categories.size()));
    DebugLogger::Log(QString("Added: %1 bike mapping").arg(catalogue._BikeAcccessoryMapping.size()));
    DebugLogger::Log(QString("Added: %1 accessories").arg(catalogue._Accessories.size()));
    return catalogue;
}

void AccessoryCatalogue::ReadCategory(const Json& aCategory) {
    auto category = ReadCategoryHeading<AccessoryCatalogueCategoryVO>(aCategory);
    // A repeated key would mix the members of both categories in one index entry, while
    // OrderedMap::Add would keep only the first heading.
    if (_Categories.contains(category.IconType))
        throw std::runtime_error("The catalogue lists a category twice: " + category.IconType.toStdString());

    Positions& members = _CategoryAccessoryMapping[category.IconType];
    for (const Json& object : GetArray(aCategory, "accessories")) {
        const QString partNumber = GetString(object, "partNumber");
        if (partNumber.isEmpty())
            continue;
        members.push_back(Add(ReadAccessory(object, partNumber)));
        for (const QString& bikeId : GetStringList(object, "bikeIds"))
            if (!bikeId.isEmpty())
                _BikeAcccessoryMapping[bikeId].push_back(members.back());
    }
    // Gather drops repeats within the category: positions 4, 7, 4 give two part numbers. This has
    // to follow the loop, which fills the index entry it reads.
    for (const std::size_t position : Gather(_CategoryAccessoryMapping, {category.IconType}))
        category.PartNumbers.append(_Accessories[position]->PartNumber);
    _Categories.Add(category.IconType, category);
}

/// The position of the accessory's part number, whose first record is the one that is kept.
std::size_t AccessoryCatalogue::Add(AccessoryCatalogueDataVO aAccessory) {
    // A price of 0 does not count. The limits start as not-a-number, for which fmin and fmax
    // return their other argument, so the first price sets both: 30 followed by 12 ends as 12 and
    // 30.
    if (aAccessory.Price > 0) {
        _MinPrice = std::fmin(_MinPrice, aAccessory.Price);
        _MaxPrice = std::fmax(_MaxPrice, aAccessory.Price);
    }
    // The size is the position that a new record is about to get, so nothing may be appended
    // between here and the push_back. A known part number leaves the list as it is and yields its
    // old position.
    const auto [entry, isNew] = _PartPositions.try_emplace(aAccessory.PartNumber, _Accessories.size());
    if (isNew)
        _Accessories.push_back(std::make_shared<AccessoryCatalogueDataVO>(std::move(aAccessory)));
    return entry->second;
}

/// What the index lists under the keys, each position once, in order of first appearance.
AccessoryCatalogue::Positions AccessoryCatalogue::Gather(const Index& aIndex, const QStringList& aKeys) const {
    Positions gathered;
    std::vector<bool> isGathered(_Accessories.size());
    for (const QString& key : aKeys) {
        const auto entry = aIndex.find(key);
        if (entry == aIndex.end())
            continue;
        for (const std::size_t position : entry->second) {
            if (!isGathered[position])
                gathered.push_back(position);
            isGathered[position] = true;
        }
    }
    return gathered;
}

/// In the order of the bikes if there are any, else in that of the categories, else in that of the catalogue.
AccessoryCatalogue::Positions AccessoryCatalogue::Select(const QStringList& aBikeIds,
                                                         const QStringList& aCategories) const {
    if (aBikeIds.isEmpty() && aCategories.isEmpty()) {
        Positions all(_Accessories.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    if (aBikeIds.isEmpty())
        return Gather(_CategoryAccessoryMapping, aCategories);

    // Bike ids that match nothing give an empty result, not the whole catalogue. The categories
    // only remove positions and keep the order: 5, 2, 7 from the bikes, with 7 and 5 in the
    // categories, leaves 5, 7.
    Positions selected = Gather(_BikeAcccessoryMapping, aBikeIds);
    if (!aCategories.isEmpty()) {
        std::vector<bool> isInCategory(_Accessories.size());
        for (const std::size_t position : Gather(_CategoryAccessoryMapping, aCategories))
            isInCategory[position] = true;
        std::erase_if(selected, [&](std::size_t aPosition) { return !isInCategory[aPosition]; });
    }
    return selected;
}

AccessoryCatalogue::AccessoryList
AccessoryCatalogue::Filter(const QStringList& aBikeIds, const QStringList& aCategories, Vector2 aPriceRange) const {
    const bool byPrice = aPriceRange.x > 0 || aPriceRange.y > 0;
    // The keys are sorted beside the positions, so that comparing two entries does not visit their records.
    std::vector<std::pair<float, std::size_t>> matches;
    for (const std::size_t position : Select(aBikeIds, aCategories)) {
        const AccessoryCatalogueDataVO& accessory = *_Accessories[position];
        // NoThumb becomes the key 0 or 1, so accessories with a picture come first. The stable
        // sort keeps the order of Select among equal keys: positions 3, 4, 5 with keys 1, 0, 0 end
        // as 4, 5, 3.
        if (!byPrice)
            matches.emplace_back(accessory.NoThumb, position);
        else if (IsWithin(accessory.Price, aPriceRange))
            matches.emplace_back(accessory.Price, position);
    }
    std::stable_sort(matches.begin(), matches.end(),
                     [](auto aLeft, auto aRight) { return aLeft.first < aRight.first; });

    AccessoryList result;
    // The result shares ownership of the records, so it stays usable after the catalogue is
    // cleared or replaced.
    result.reserve(matches.size());
    for (const auto& [key, position] : matches)
        result.push_back(_Accessories[position]);
    return result;
}

} // namespace Orvex::Bikes::Model
