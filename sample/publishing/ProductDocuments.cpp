/*
 * Writes the product service's answers as JSON files: one list of regions, then for each market
 * its texts, range, accessory catalogue and a document per model. A market's files lie below its
 * locale, and its Wording supplies texts and prices, so one set of model data serves all markets.
 * The builders only return Json; the two Publish functions do the writing. VariantEntry is the
 * short form of a variant, which the range uses as it is and VariantDetails extends.
 */
#include "sample/publishing/ProductDocuments.h"

#include "sample/publishing/AccessoryDocuments.h"
#include "sample/publishing/JsonList.h"
#include "sample/publishing/Paths.h"

namespace Orvex::Sample {
namespace {

using Paths::Address;

Json RegionsDocument() {
    const auto region = [](const Market& aMarket) {
        return Json{{"locale", aMarket.Locale}, {"name", aMarket.Name}, {"appName", aMarket.Name}};
    };
    return {{"regions", JsonList(Markets(), region)}};
}

Json CopyDocument(const Wording& aWording) {
    Json copy = Json::object();
    for (const auto& [key, text] : aWording.InterfaceTexts().asKeyValueRange())
        copy[key.toStdString()] = text;
    return {{"copy", copy}};
}

Json VariantEntry(const Variant& aVariant, const Model& aModel) {
    return {{"id", aVariant.Id}, {"name", aVariant.Name}, {"year", QString::number(aModel.Year)}};
}

// Takes a pointer because ModelsOf returns pointers and JsonList passes each item on as it is. The
// video's address is not wrapped in Address like the pictures, since WatchAddress has done that
// already.
Json ModelEntry(const Model* aModel) {
    return {{"id", aModel->Id},
            {"name", aModel->Name},
            {"appLargeCarouselImageUrl", Address(Paths::Background(*aModel))},
            {"appLargeThumbnailImageUrl", Address(Paths::Thumbnail(*aModel))},
            {"appLogoImageUrl", Address(Paths::Logo(*aModel))},
            {"appVideoUrl", Paths::WatchAddress(FILMS.front(), *aModel)},
            {"appIsNew", aModel->IsNew},
            {"variants", JsonList(aModel->Variants, [&](const Variant& aOne) { return VariantEntry(aOne, *aModel); })}};
}

Json CategoriesDocument(const Wording& aWording) {
    // One id makes several keys: "street" looks up APP_RANGE_STREET among the interface texts and
    // category.street among the others, and also names the tile's file.
    const auto category = [&](const QString& aId) {
        return Json{{"id", aId},
                    {"name", aWording.InterfaceTexts()["APP_RANGE_" + aId.toUpper()]},
                    {"description", aWording.Text("category." + aId)},
                    {"appCarouselImageUrl", Address(Paths::CategoryTile(aId))},
                    {"bikes", JsonList(ModelsOf(aId), ModelEntry)}};
    };
    return {{"categories", JsonList(Categories(), category)}};
}

// Any trim besides Standard and Premium ends at trim.special, so a further value of Trim needs a
// branch here to get a text of its own.
const char* TrimTextKey(Trim aTrim) {
    return aTrim == Trim::Standard ? "trim.standard" : aTrim == Trim::Premium ? "trim.premium" : "trim.special";
}

Json VariantDetails(const Variant& aVariant, const Model& aModel, const Wording& aWording) {
    // Starting from the short entry keeps id, name and year the same in the range and in the
    // bike's own document.
    Json details = VariantEntry(aVariant, aModel);
    details["description"] = aWording.Text(TrimTextKey(aVariant.Finish));
    details["price"] = aWording.BikePrice(aVariant.Price);
    details["enableReservationCallToAction"] = aVariant.IsReservable;
    details["colours"] = JsonList(aModel.Colours, [&](const Colour& aColour) {
        return Json{{"id", aColour.Finish.Id},
                    {"name", aWording.Text("colour." + aColour.Finish.Id)},
                    {"swatch", Address(Paths::Swatch(aColour))},
                    {"price", aWording.Price(aColour.Price)}};
    });
    return details;
}

Json FeatureEntries(const Model& aModel, const Wording& aWording) {
    Json entries = Json::array();
    // A feature that needs an upgraded trim passes over the Standard variants. For Morvane it
    // lists morvane-s and morvane-r; for Pellino, whose one variant is Standard, the list stays
    // empty and the feature is dropped.
    for (const Feature& feature : Features()) {
        QStringList variants;
        for (const Variant& variant : aModel.Variants) {
            if (!feature.NeedsUpgradedTrim || variant.Finish != Trim::Standard)
                variants << variant.Id;
        }
        if (variants.isEmpty())
            continue;
        // Texts go by the lower-case name while the camera keeps the name as written: Headlamp
        // gives headlamp.title, but the camera Headlamp.
        const QString key = feature.Name.toLower();
        // The index is the array's size before this entry goes in, so it counts from 0 and has no
        // gap where a feature was dropped.
        entries.push_back({{"id", aModel.Id + '-' + key},
                           {"title", aWording.Text(key + ".title", aModel)},
                           {"description", aWording.Text(key + ".text", aModel)},
                           {"textPosition", "left"},
                           {"camera", feature.Name},
                           {"index", entries.size()},
                           {"variants", variants}});
    }
    return entries;
}

Json BikeDocument(const Model& aModel, const Wording& aWording) {
    const auto variant = [&](const Variant& aVariant) { return VariantDetails(aVariant, aModel, aWording); };
    return {{"id", aModel.Id},
            {"name", aModel.Name},
            {"variants", JsonList(aModel.Variants, variant)},
            {"appUsps", FeatureEntries(aModel, aWording)}};
}

void PublishMarket(const ContentFolder& aContent, const Market& aMarket) {
    const Wording wording(aMarket);
    const auto publish = [&](const QString& aEndpoint, const Json& aDocument) {
        // The endpoint "bikes" of the market en-GB becomes en-GB/bikes.json below the API path.
        aContent.WriteDocument(Paths::ProductDocument(aMarket.Locale + '/' + aEndpoint), aDocument);
    };
    publish("app-content", CopyDocument(wording));
    publish("bikes", CategoriesDocument(wording));
    publish("accessories", CatalogueDocument(wording));
    for (const Model& model : Models()) {
        publish("bikes/" + model.Id, BikeDocument(model, wording));
        // Built once per model and written for each variant: the content does not depend on the
        // variant, but each variant has an endpoint of its own.
        const Json accessories = AccessoriesDocument(model, wording);
        for (const Variant& variant : model.Variants)
            publish("bikes/" + model.Id + '/' + variant.Id + "/accessories", accessories);
    }
}

} // namespace

void PublishProductDocuments(const ContentFolder& aContent) {
    aContent.WriteDocument(Paths::ProductDocument("regions"), RegionsDocument());
    for (const Market& market : Markets())
        PublishMarket(aContent, market);
}

} // namespace Orvex::Sample
