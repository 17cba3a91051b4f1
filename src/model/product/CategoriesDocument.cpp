/*
 * Reads the range of a market into a table keyed by bike category. ReadCategory collects a
 * category with its models and their variants and drops the models that have none; CategoryOf then
 * turns its id into the key. The table holds one category for each key, and the first to arrive
 * keeps the place.
 */
#include "model/product/CategoriesDocument.h"

#include "model/product/ProductValues.h"

namespace Orvex::Bikes::Model::Proxies::ProductData {
namespace {

using namespace ProductValues;
using namespace VO::API;
using View::Enums::BikeCategory;

// Matches upper-case ids exactly, which is why ReadCategory converts them first. An id that is not
// listed gives None.
BikeCategory CategoryOf(const QString& aId) {
    static const QHash<QString, BikeCategory> CATEGORIES{{"SUPERSPORTS", BikeCategory::SuperSport},
                                                         {"ADVENTURE", BikeCategory::Adventure},
                                                         {"STREET", BikeCategory::Street},
                                                         {"SCOOTER", BikeCategory::Scooters},
                                                         {"TOURING", BikeCategory::Touring}};
    return CATEGORIES.value(aId, BikeCategory::None);
}

BikeCategoryVariantVO ReadVariant(const Json& aObject) {
    return {.Id = GetString(aObject, "id"), .Name = GetAppName(aObject), .Year = GetString(aObject, "year")};
}

BikeCategoryModelVO ReadModel(const Json& aObject) {
    return {.Id = GetString(aObject, "id"),
            .Name = GetAppName(aObject),
            // The service does spell the second key without its "l".
            .AppCarouselImageUrl = GetPreferred(aObject, "appLargeCarouselImageUrl", "appCarouseImageUrl"),
            .AppLogoImageUrl = GetString(aObject, "appLogoImageUrl"),
            .AppThumbnailImageUrl = GetPreferred(aObject, "appLargeThumbnailImageUrl", "appThumbnailImageUrl"),
            .AppVideoUrl = GetString(aObject, "appVideoUrl"),
            .AppIsNew = GetBool(aObject, "appIsNew"),
            .Variants = ReadList(aObject, "variants", ReadVariant)};
}

BikeCategoryVO ReadCategory(const Json& aObject) {
    // Upper-casing lets "Street" and "STREET" find the same key. QString does this without regard
    // to the device's language.
    BikeCategoryVO category{.Id = GetString(aObject, "id").toUpper(),
                            .Name = GetAppName(aObject),
                            .Description = GetString(aObject, "description"),
                            .AppName = GetString(aObject, "appName"),
                            .AppCarouselImageUrl = GetString(aObject, "appCarouselImageUrl"),
                            .AppIconImageUrl = GetString(aObject, "appIconImageUrl"),
                            .Bikes = ReadList(aObject, "bikes", ReadModel)};
    // Runs once the models are complete with their variants. A category that loses all its models
    // this way still enters the table, with an empty list.
    std::erase_if(category.Bikes, [](const auto& aModel) { return aModel.Variants.empty(); });
    return category;
}

} // namespace

CategoryTable ReadCategoriesDocument(const Json& aDocument) {
    CategoryTable categories;
    for (const Json& object : GetArray(aDocument, "categories")) {
        const auto category = std::make_shared<BikeCategoryVO>(ReadCategory(object));
        // Unknown ids share the key None, so of two such categories only the first is kept. The
        // other is logged, as is a second one with a known id, and reading goes on.
        if (!categories.Add(CategoryOf(category->Id), category))
            qWarning().noquote() << "Category: " + category->Id + " already added!";
    }
    return categories;
}

} // namespace Orvex::Bikes::Model::Proxies::ProductData
