/*
 * Builds two JSON documents over the same accessory groups: the accessories of one model with
 * their rules, and a catalogue across all models. Both go through GroupedDocument, which walks the
 * groups and leaves it to a callback to append no, one or several entries per accessory. Article
 * makes the fields that both documents share; ConfigurableArticle adds the rules and
 * AddCatalogueArticles the ids of the bikes.
 */
#include "sample/publishing/AccessoryDocuments.h"

#include "sample/publishing/JsonList.h"
#include "sample/publishing/Paths.h"

namespace Orvex::Sample {
namespace {

/// The document of all groups; `aAddArticles` appends the entries of one accessory to its group's list.
template <class AddArticles>
Json GroupedDocument(const Wording& aWording, AddArticles aAddArticles) {
    // Accessories keep the order of Accessories() within their group. A group for which the
    // callback appends nothing still appears, with an empty list.
    const auto group = [&](const QString& aId) {
        Json articles = Json::array();
        for (const Accessory& accessory : Accessories()) {
            if (accessory.Group == aId)
                aAddArticles(articles, accessory);
        }
        const QString name = aWording.Text("group." + aId);
        return Json{{"iconType", aId}, {"iconName", name}, {"fullName", name}, {"accessories", articles}};
    };
    return {{"categories", JsonList(AccessoryGroups(), group)}};
}

// The part number, texts, picture and price are worked out for the given model, so one accessory
// can yield different articles for two models. The fitting price is the same for every model.
Json Article(const Accessory& aAccessory, const Model& aModel, const Wording& aWording) {
    return {{"partNumber", PartNumber(aAccessory, aModel)},
            {"name", aWording.Text(aAccessory.Key + ".name", aModel)},
            {"description", aWording.Text(aAccessory.Key + ".text", aModel)},
            {"thumbnailUrl", Paths::Address(Paths::AccessoryPicture(aAccessory, aModel))},
            {"price", aWording.Price(PriceOf(aAccessory, aModel))},
            {"installationPrice", aWording.Price(aAccessory.FittingPrice)}};
}

// Turns accessory keys into the part numbers of this model. Keys of accessories that do not fit
// are dropped, in line with AccessoriesDocument, which leaves those accessories out; otherwise a
// rule would name a part that the document does not contain.
QStringList PartNumbers(const QStringList& aKeys, const Model& aModel) {
    QStringList numbers;
    for (const QString& key : aKeys) {
        if (const Accessory& accessory = AccessoryByKey(key); Fits(accessory, aModel))
            numbers << PartNumber(accessory, aModel);
    }
    return numbers;
}

QStringList IncompatibleVariants(const Accessory& aAccessory, const Model& aModel) {
    // The last variant counts as the top one. A model with a single variant has no lower one to
    // fall back on, so the limit is ignored there. With the limit set, variants A and B give the
    // id and the name of B. Variants must not be empty.
    if (aAccessory.Limit != AccessoryLimit::NotOnTopVariant || aModel.Variants.size() == 1)
        return {};
    // The accessory list looks for the variant's id here, and the rules for its name.
    return {aModel.Variants.back().Id, aModel.Variants.back().Name};
}

QStringList CompatibleColours(const Accessory& aAccessory, const Model& aModel) {
    QStringList colours;
    if (aAccessory.Limit == AccessoryLimit::NotInLastColour) {
        // Lists all colours but the last: with three colours, the ids of the first two. The model
        // needs at least one colour, since the size is unsigned and 0 - 1 would wrap. An accessory
        // without this limit gets an empty list, not a list of every colour.
        for (const Colour& colour : std::span(aModel.Colours).first(aModel.Colours.size() - 1))
            colours << colour.Finish.Id;
    }
    return colours;
}

Json ConfigurableArticle(const Accessory& aAccessory, const Model& aModel, const Wording& aWording) {
    Json article = Article(aAccessory, aModel, aWording);
    article["hideFromAccessoryList"] = aAccessory.IsHidden;
    article["isCustomisedPart"] = aAccessory.IsCustomised;
    article["requiredAccessories"] = PartNumbers(aAccessory.Requires, aModel);
    article["bundledAccessories"] = PartNumbers(aAccessory.Bundles, aModel);
    article["incompatibleAccessories"] = PartNumbers(aAccessory.Excludes, aModel);
    article["incompatibleVariants"] = IncompatibleVariants(aAccessory, aModel);
    article["compatibleColours"] = CompatibleColours(aAccessory, aModel);
    return article;
}

void AddCatalogueArticles(Json& aArticles, const Accessory& aAccessory, const Wording& aWording) {
    // A universal accessory gets a single entry, numbered, worded and priced as for the first
    // model, and lists the ids of all models.
    if (aAccessory.IsUniversal) {
        aArticles.push_back(Article(aAccessory, Models().front(), aWording));
        aArticles.back()["bikeIds"] = JsonList(Models(), &Model::Id);
        return;
    }
    for (const Model& model : Models()) {
        if (!Fits(aAccessory, model))
            continue;
        Json article = Article(aAccessory, model, aWording);
        // Other accessories get one entry per model they fit, so the model's name is added to tell
        // them apart: three fitting models give three entries, each with one bike id.
        article["name"] = AsString(article["name"]) + " · " + model.Name;
        article["bikeIds"] = QStringList{model.Id};
        aArticles.push_back(article);
    }
}

} // namespace

Json AccessoriesDocument(const Model& aModel, const Wording& aWording) {
    return GroupedDocument(aWording, [&](Json& aArticles, const Accessory& aAccessory) {
        if (Fits(aAccessory, aModel))
            aArticles.push_back(ConfigurableArticle(aAccessory, aModel, aWording));
    });
}

Json CatalogueDocument(const Wording& aWording) {
    return GroupedDocument(aWording, [&](Json& aArticles, const Accessory& aAccessory) {
        AddCatalogueArticles(aArticles, aAccessory, aWording);
    });
}

} // namespace Orvex::Sample
