/*
 * Answers lookups on the product data held in memory, without loading or changing it. Queries that
 * accept an empty model or variant id first resolve it through ModelOrCurrent or VariantOrCurrent,
 * then search the ordered maps with the result. Accessories sit two levels deep, by model and then
 * by variant, and FindAccessories is the shared way to them. A miss gives null, an empty list or
 * false, and some misses are also logged.
 */
#include "model/product/ProductDataProxy.h"

#include "baselib/logging/DebugLogger.h"
#include "model/bike/BikeProxy.h"
#include "model/collections/Search.h"

namespace Orvex::Bikes::Model::Proxies::ProductData {

using namespace VO;
using namespace VO::API;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

QStringList ProductDataProxy::GetModels() const {
    // Both iterators must belong to one list, so this relies on Keys() returning a reference and
    // not a fresh copy.
    return {_AccessoryMap.Keys().begin(), _AccessoryMap.Keys().end()};
}

std::vector<BikeCategoryModelVO> ProductDataProxy::GetBikesByCategory(const QString& aCategoryID) const {
    const auto category = GetCategoryByID(aCategoryID);
    return category ? category->Bikes : std::vector<BikeCategoryModelVO>();
}

std::shared_ptr<BikeCategoryVO> ProductDataProxy::GetCategoryByID(const QString& aCategoryID) const {
    return FirstWith(_BikeCategories.Values(), &BikeCategoryVO::Id, aCategoryID);
}

const BikeRangeVO* ProductDataProxy::GetRangeByBikeID(const QString& aBikeID) const {
    return FindIf(_BikeRanges, [&](const BikeRangeVO& aRange) { return aRange.Bikes.contains(aBikeID); });
}

const VariantTable* ProductDataProxy::GetVariants(const QString& aModelId) const {
    const QString modelId = ModelOrCurrent(aModelId);
    const VariantTable* variants = _VariantMap.Find(modelId);
    if (!variants)
        qCritical().noquote() << "No variants found for model : " + modelId;
    return variants;
}

std::shared_ptr<VariantVO> ProductDataProxy::GetVariant(const QString& aID, const QString& aModelId) const {
    if (const VariantTable* variants = _VariantMap.Find(ModelOrCurrent(aModelId)))
        return variants->Get(aID);
    DebugLogger::LogWarning("Variant not found: " + aID);
    return nullptr;
}

std::shared_ptr<VariantVO> ProductDataProxy::GetDefaultVariant(const QString& aModelId) const {
    const VariantTable* variants = _VariantMap.Find(ModelOrCurrent(aModelId));
    // The table's order decides the default, and front() needs at least one entry, so a variant
    // table must not be held empty.
    return variants ? variants->Values().front() : nullptr;
}

const ColourList* ProductDataProxy::GetColoursByVariant(const QString& aVariantId) const {
    return _ColorList.Find(VariantOrCurrent(aVariantId));
}

std::shared_ptr<ColorMapVO> ProductDataProxy::GetColor(const QString& aColorID, const QString& aVariantID) const {
    const ColourList* colours = GetColoursByVariant(aVariantID);
    if (!colours)
        return nullptr;
    const auto colour = FirstWith(*colours, &ColorMapVO::ID, aColorID);
    // With colours C1 and C2 held, asking for C3 gives C1. The list must have an entry for front()
    // to be valid.
    return colour ? colour : colours->front();
}

std::shared_ptr<ColorMapVO> ProductDataProxy::GetDefaultColor(const VariantVO& aVariant) const {
    const ColourList* colours = _ColorList.Find(aVariant.ID);
    // The variant's own id is used as it is; an empty one is not replaced by the current bike's.
    return colours ? colours->front() : nullptr;
}

ColourList ProductDataProxy::GetValidColorsByVariant(const std::shared_ptr<VariantVO>& aVariant) const {
    // The list is a copy but its colours are shared, so a caller may reorder the list but must not
    // alter the colours.
    ColourList colours = _ColorList.Get(aVariant ? aVariant->ID : VariantOrCurrent({}));
    for (const auto& colour : colours)
        DebugLogger::Log(colour->Name + " :: " + QString::number(colour->Price));
    return colours;
}

ColourList ProductDataProxy::GetColoursByModel(const QString& aModelId) const {
    ColourList all;
    if (const VariantTable* variants = _VariantMap.Find(ModelOrCurrent(aModelId)))
        for (const auto& [variantId, colours] : _ColorList)
            if (variants->contains(variantId))
                all.insert(all.end(), colours.begin(), colours.end());
    return all;
}

bool ProductDataProxy::IsVariantColorConfigurable() const {
    const ColourList* colours = GetColoursByVariant();
    return colours && colours->size() > 1;
}

const AccessoryTable* ProductDataProxy::GetAccessories(const QString& aModelId, const QString& aVariantId) const {
    const VariantAccessories* accessories = FindAccessories(aModelId, aVariantId);
    return accessories ? &accessories->Table : nullptr;
}

std::shared_ptr<AccessoryVO> ProductDataProxy::GetAccessory(const QString& aID, const QString& aModelId,
                                                            const QString& aVariantId) const {
    const AccessoryTable* table = GetAccessories(aModelId, aVariantId);
    const auto accessory = table ? table->Get(aID) : nullptr;
    if (!accessory)
        DebugLogger::LogWarning("Accessory not found: " + aID);
    return accessory;
}

const std::vector<AccessoryCategoryItemVO>* ProductDataProxy::GetAccessoryCategoryIDs(const QString& aModelId,
                                                                                      const QString& aVariantId) const {
    const VariantAccessories* accessories = FindAccessories(aModelId, aVariantId);
    return accessories ? &accessories->Categories : nullptr;
}

QString ProductDataProxy::ModelOrCurrent(const QString& aModelId) const {
    // Without a current bike the empty id is returned unchanged, and the caller's lookup runs with
    // it.
    const auto bike = aModelId.isEmpty() ? TheBikeProxy()->Bike() : nullptr;
    return bike ? bike->Model : aModelId;
}

QString ProductDataProxy::VariantOrCurrent(const QString& aVariantId) const {
    const auto bike = aVariantId.isEmpty() ? TheBikeProxy()->Bike() : nullptr;
    // Variant is used unchecked because BikeVO's constructor throws when it is missing.
    return bike ? bike->Variant->ID : aVariantId;
}

// The two ids are resolved separately: another model with an empty variant id is searched for the
// current bike's variant, which IsModelConfigurable relies on.
const VariantAccessories* ProductDataProxy::FindAccessories(const QString& aModelId, const QString& aVariantId) const {
    const auto* variants = _AccessoryMap.Find(ModelOrCurrent(aModelId));
    return variants ? variants->Find(VariantOrCurrent(aVariantId)) : nullptr;
}

} // namespace Orvex::Bikes::Model::Proxies::ProductData
