/*
 * Holds the sample range as constant tables of models, features, exhibits, markets and categories,
 * with two look-ups for models. Other code makes file paths, part numbers and text keys out of the
 * ids, names and codes given here, so a change to one of them moves files and changes keys
 * elsewhere. Each table is built on first use and then stays as it is, which lets the look-ups
 * hand out pointers and references into it. The order of entries carries over into the published
 * documents.
 */
#include "sample/range/Range.h"

namespace Orvex::Sample {
namespace {

// The price defaults to 0, which the first colour of each model uses; Matt has no default, so its
// price has to be stated. QColor turns a string it cannot parse into an invalid colour without
// raising an error.
Colour Gloss(const char* aId, const char* aMain, const char* aAccent, int aPrice = 0) {
    return {{aId, QColor(aMain), QColor(aAccent)}, aPrice};
}

Colour Matt(const char* aId, const char* aMain, const char* aAccent, int aPrice) {
    return {{aId, QColor(aMain), QColor(aAccent), true}, aPrice};
}

} // namespace

// Id names the asset bundle and the picture folder, and PACKED_MODEL in Packing.cpp repeats the
// first one. Name in lower case begins the ids of the model's films, so it must be distinct and
// fit for a file name. Code goes into part numbers and must be distinct as well. Category has to
// be an id from Categories(); otherwise the model is missing from the range document, though its
// own bike document is still written. The named initialisers have to follow the order of Model's
// members.
const std::vector<Model>& Models() {
    static const std::vector<Model> MODELS = {
        {.Id = "Morvane-2019",
         .Name = "Morvane",
         .Code = "MV",
         .Category = "supersports",
         .Style = BodyStyle::Sports,
         .Year = 2019,
         .AccessoryPercent = 120,
         .Variants = {{"morvane", "Morvane 1000", Trim::Standard, 18500},
                      {"morvane-s", "Morvane 1000 S", Trim::Premium, 22400},
                      {"morvane-r", "Morvane 1000 R", Trim::Special, 29900, true}},
         .Colours = {Gloss("ember-red", "#c8141b", "#f1f1ee"), Gloss("glacier-white", "#eeeeea", "#1c3f9e", 350),
                     Matt("graphite", "#3b3e44", "#b6e01e", 600)}},
        {.Id = "Quessar",
         .Name = "Quessar",
         .Code = "QS",
         .Category = "adventure",
         .Style = BodyStyle::Adventure,
         .Year = 2021,
         .IsNew = true,
         .AccessoryPercent = 110,
         .Variants = {{"quessar", "Quessar 1100", Trim::Standard, 14900},
                      {"quessar-trail", "Quessar 1100 Trail", Trim::Premium, 16800},
                      {"quessar-summit", "Quessar 1100 Summit", Trim::Special, 19200}},
         .Colours = {Gloss("rally-white", "#eeeeea", "#e2541b"), Gloss("fjord-blue", "#17559c", "#dfe2e6", 250),
                     Matt("dune", "#b39b6f", "#25272b", 450)}},
        {.Id = "Ardessa",
         .Name = "Ardessa",
         .Code = "AD",
         .Category = "street",
         .Style = BodyStyle::Naked,
         .Year = 2021,
         .IsNew = true,
         .UsesSharedMaterials = true,
         .Variants = {{"ardessa", "Ardessa 890", Trim::Standard, 9700},
                      {"ardessa-s", "Ardessa 890 S", Trim::Premium, 11500}},
         .Colours = {Gloss("solar-yellow", "#f0b40a", "#24262a"), Gloss("cobalt-blue", "#1440b8", "#c9ced6"),
                     Matt("storm-grey", "#71767d", "#d9251d", 400)}},
        {.Id = "Korvath",
         .Name = "Korvath",
         .Code = "KV",
         .Category = "street",
         .Style = BodyStyle::Scrambler,
         .Year = 2020,
         .UsesSharedMaterials = true,
         .AccessoryPercent = 95,
         .Variants = {{"korvath", "Korvath 900", Trim::Standard, 10400},
                      {"korvath-heritage", "Korvath 900 Heritage", Trim::Premium, 12100}},
         .Colours = {Gloss("forest-green", "#175238", "#e8dcb8"), Gloss("copper", "#b4531f", "#efe6d0", 300),
                     Gloss("sterling-silver", "#b4b8bd", "#1f2a44", 300)}},
        {.Id = "Lumetra",
         .Name = "Lumetra",
         .Code = "LM",
         .Category = "touring",
         .Style = BodyStyle::Tourer,
         .Year = 2020,
         .AccessoryPercent = 115,
         .Variants = {{"lumetra", "Lumetra 1300", Trim::Standard, 19800},
                      {"lumetra-gt", "Lumetra 1300 GT", Trim::Premium, 23300}},
         .Colours = {Gloss("atlantic-blue", "#1a3f86", "#c3c8d0"), Gloss("bordeaux", "#771426", "#cdbf9f", 500),
                     Gloss("pearl-white", "#ece9e0", "#4a4e55", 500)}},
        {.Id = "Pellino",
         .Name = "Pellino",
         .Code = "PL",
         .Category = "scooter",
         .Style = BodyStyle::Scooter,
         .Year = 2021,
         .AccessoryPercent = 70,
         .Variants = {{"pellino", "Pellino 300", Trim::Standard, 5400}},
         .Colours = {Gloss("lagoon", "#4fb3ac", "#f3eedf"), Gloss("coral", "#e65a45", "#f3eedf"),
                     Gloss("ivory", "#ece4cd", "#7a4a2b", 150)}},
    };
    return MODELS;
}

// The order here decides the index in FeatureEntries. Name in lower case is the key of the texts,
// so a new feature needs a title and a text: Seat uses seat.title and seat.text.
const std::vector<Feature>& Features() {
    static const std::vector<Feature> FEATURES = {
        {"Headlamp", PointOfInterest::Headlamp}, {"Engine", PointOfInterest::Engine},
        {"Brake", PointOfInterest::Brake},       {"Cockpit", PointOfInterest::Cockpit},
        {"Seat", PointOfInterest::Seat},         {"Exhaust", PointOfInterest::Exhaust, true},
    };
    return FEATURES;
}

const std::vector<Exhibit>& Exhibits() {
    static const std::vector<Exhibit> EXHIBITS = {{"TechEngine", Technology::Engine}, {"TechBrake", Technology::Brake}};
    return EXHIBITS;
}

// Locale is the folder of a market's documents, so no two markets may share one. They may share
// the third value, as de-DE and ch do with "de".
const std::vector<Market>& Markets() {
    static const std::vector<Market> MARKETS = {
        {"en", "Europe (English)", "en"}, {"en-GB", "United Kingdom", "en", 0.88}, {"de-DE", "Deutschland", "de", 1.02},
        {"fr-FR", "France", "fr", 1.04},  {"ch", "Schweiz", "de", 1.09, false},
    };
    return MARKETS;
}

// CategoriesDocument asks for an APP_RANGE_ interface text, a category text and a tile for each
// id, so a new one needs all three.
const QStringList& Categories() {
    static const QStringList CATEGORIES = {"supersports", "adventure", "street", "touring", "scooter"};
    return CATEGORIES;
}

// Keeps the order of Models(): "street" gives Ardessa, then Korvath. An unknown category gives an
// empty list and no error, unlike an unknown id in ModelById.
std::vector<const Model*> ModelsOf(const QString& aCategory) {
    std::vector<const Model*> models;
    for (const Model& model : Models()) {
        if (model.Category == aCategory)
            models.push_back(&model);
    }
    return models;
}

// Goes by Id and not by Name: "Morvane-2019" is found, while "Morvane" throws.
const Model& ModelById(const QString& aId) {
    const auto model = std::ranges::find(Models(), aId, &Model::Id);
    if (model == Models().end())
        throw std::invalid_argument("The range has no model " + aId.toStdString());
    return *model;
}

} // namespace Orvex::Sample
