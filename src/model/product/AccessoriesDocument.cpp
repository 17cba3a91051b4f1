/*
 * Turns the accessories document of one variant into the stored categories and a table of linked
 * accessory records. The JSON is first read into plain data by category; ParseAccessories then
 * makes one record for each distinct id, and LinkKits joins the records to those they require or
 * bundle. ReadAccessoriesDocument files both results under the variant id. The bike document must
 * have been read into the same ModelData before, since the records take their model id from it.
 */
#include "model/product/AccessoriesDocument.h"

#include "baselib/logging/DebugLogger.h"
#include "model/localization/EnumUtilities.h"
#include "model/product/ProductValues.h"

namespace Orvex::Bikes::Model::Proxies::ProductData {
namespace {

using namespace ProductValues;
using namespace VO;
using namespace VO::API;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

AccessoryDataVO ReadAccessory(const Json& aObject) {
    const QString partNumber = GetString(aObject, "partNumber");
    // Reads a list of ids without empty ones, repeats and the accessory's own part number, so that
    // it does not refer to itself by it. For part "P1" the list "P2", "", "P1", "P2" becomes just
    // "P2".
    const auto readIds = [&](std::string_view aKey) {
        QStringList ids = GetStringList(aObject, aKey);
        ids.removeIf([&](const QString& aId) { return aId.isEmpty() || aId == partNumber; });
        ids.removeDuplicates();
        return ids;
    };
    AccessoryDataVO accessory{.PartNumber = partNumber,
                              .AssetId = GetString(aObject, "assetId"),
                              .Name = GetString(aObject, "name"),
                              .GlobalName = GetString(aObject, "globalName"),
                              .Description = GetString(aObject, "description"),
                              .ThumbnailUrl = GetString(aObject, "thumbnailUrl"),
                              .Price = GetNumber(aObject, "price"),
                              .InstallationPrice = GetNumber(aObject, "installationPrice"),
                              .IsFeatured = GetFlag(aObject, "isFeatured"),
                              .HideFromAccessoryList = GetFlag(aObject, "hideFromAccessoryList"),
                              .IsCustomized = GetFlag(aObject, "isCustomisedPart"),
                              .AppDefaultPartsToHide = GetStringList(aObject, "appDefaultPartsToHide"),
                              .IncompatibleAccessories = readIds("incompatibleAccessories"),
                              .RequiredAccessories = readIds("requiredAccessories"),
                              .BundledAccessories = readIds("bundledAccessories"),
                              .IncompatibleVariants = readIds("incompatibleVariants"),
                              .CompatibleColours = readIds("compatibleColours")};
    // A null QString equals an empty one, so this removes the empty names.
    accessory.AppDefaultPartsToHide.removeAll(QString());
    if (accessory.IsCustomized)
        DebugLogger::LogWarning("## CustomizedPart: " + accessory.Name);
    return accessory;
}

AccessoryCategoryVO ReadCategory(const Json& aObject) {
    auto category = ReadCategoryHeading<AccessoryCategoryVO>(aObject);
    category.Accessories = ReadList(aObject, "accessories", ReadAccessory);
    return category;
}

AccessoryVO MakeAccessory(const AccessoryDataVO& aData, const AccessoryCategoryVO& aCategory, const QString& aModelId) {
    AccessoryVO accessory;
    // The asset id is the key of the table, with the part number standing in when there is none.
    // Accessories without either get an empty id, which ParseAccessories skips.
    accessory.ID = aData.AssetId.isEmpty() ? aData.PartNumber : aData.AssetId;
    // The record's Description repeats the name; the descriptive text of the document goes into
    // Remark.
    accessory.Name = accessory.Description = aData.Name;
    accessory.Remark = aData.Description;
    accessory.Price = aData.Price;
    accessory.IsCustomized = aData.IsCustomized;
    accessory.Alternates = aData.IncompatibleAccessories;
    accessory.ColorIDs = aData.CompatibleColours;
    accessory.VariantRestriction = aData.IncompatibleVariants;
    // Group and category come from the enclosing category, as the accessory's own data does not
    // hold them.
    accessory.ConfigurationGroup = EnumUtilities::GroupToConfiguration(aCategory.IconType);
    accessory.CatergoryID = aCategory.IconType;
    accessory.CategoryName = aCategory.IconName;
    accessory.HideFromAccessoryList = aData.HideFromAccessoryList;
    accessory.RequiredAccessories = aData.RequiredAccessories;
    accessory.BundledAccessories = aData.BundledAccessories;
    accessory.Model = aModelId;
    return accessory;
}

/// Null when the table lacks the child.
const AccessoryVO* LinkChild(AccessoryVO& aKit, const QString& aChildId, const AccessoryTable& aTable) {
    const auto child = aTable.Get(aChildId);
    if (child)
        aKit.AddChild(*child);
    else
        DebugLogger::LogWarning("No Accessory found for dependency : " + aChildId);
    // The pointer outlives the local handle because the table still owns the record.
    return child.get();
}

// Two passes, because the order of an accessory's dependants decides the order in which the rules remove them.
void LinkKits(const AccessoryTable& aTable) {
    // The table is const but its records are not: linking changes them in place through the shared
    // pointers.
    for (const auto& kit : aTable.Values())
        for (const QString& id : std::as_const(kit->RequiredAccessories))
            LinkChild(*kit, id, aTable);
    // A customised child marks the whole kit as customised. This holds for bundled accessories
    // only; a required one is linked above without passing on its mark.
    for (const auto& kit : aTable.Values())
        for (const QString& id : std::as_const(kit->BundledAccessories))
            if (const AccessoryVO* child = LinkChild(*kit, id, aTable); child && child->IsCustomized)
                kit->IsCustomized = true;
}

VariantAccessories ParseAccessories(const std::vector<AccessoryCategoryVO>& aCategories, const QString& aModelId) {
    DebugLogger::Log("ParseAccessories for model: " + aModelId);
    // All records of a variant live in one deque, which does not move its elements when it grows
    // at the end, so their addresses hold. A vector could move them and leave the table's pointers
    // dangling.
    const auto store = std::make_shared<std::deque<AccessoryVO>>();
    VariantAccessories accessories;
    for (const AccessoryCategoryVO& category : aCategories) {
        // Listed even when none of its accessories reaches the table.
        accessories.Categories.push_back({category.IconType, category.IconName});
        for (const AccessoryDataVO& data : category.Accessories) {
            AccessoryVO accessory = MakeAccessory(data, category, aModelId);
            // The first accessory with an id wins. If a second category lists it again, the record
            // keeps the group and category name of the first.
            if (accessory.ID.isEmpty() || accessories.Table.contains(accessory.ID))
                continue;
            AccessoryVO& stored = store->emplace_back(std::move(accessory));
            // Each pointer aims at one record but shares ownership of the deque, so holding a
            // single accessory keeps all the others of its variant alive, its kit's children among
            // them.
            accessories.Table.Add(stored.ID, {store, &stored});
        }
    }
    // Linking waits until the table is full, because a kit may name an accessory from a later
    // category.
    LinkKits(accessories.Table);
    return accessories;
}

} // namespace

void ReadAccessoriesDocument(const Json& aDocument, const QString& aVariantId, ModelData& aData) {
    DebugLogger::Log("See Model Accessory Data: " + aData.Model->Id + " - " + QString::fromUtf8(WriteJson(aDocument)));
    auto categories = ReadList(aDocument, "categories", ReadCategory);
    // Returning here leaves the variant without an entry in both tables, rather than with an empty
    // one.
    if (categories.empty()) {
        DebugLogger::LogWarning("No Accessories!");
        return;
    }
    // Must come before the next line, which moves the categories away. Reading and parsing have
    // finished before the table changes, so a value of the wrong kind adds nothing.
    aData.Accessories.Add(aVariantId, ParseAccessories(categories, aData.Model->Id));
    aData.Model->AccessoryCategories.Add(aVariantId, std::move(categories));
}

} // namespace Orvex::Bikes::Model::Proxies::ProductData
