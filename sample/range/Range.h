#pragma once

#include "sample/bikes/BikeBuilder.h"

#include <optional>

// The one description of the sample range, from which every document, bundle and picture is made. It holds no wording:
// ids and keys lead to the texts in texts/range.json. Prices are euros before a market's own factor.
namespace Orvex::Sample {

struct Colour {
    Paint Finish;
    int Price = 0;
};

struct Variant {
    QString Id;
    QString Name;
    Trim Finish = Trim::Standard;
    int Price = 0;
    bool IsReservable = false;
};

struct Model {
    /// Also the name of the model's bundle.
    QString Id;
    QString Name;
    /// Stands in the part numbers of its accessories.
    QString Code;
    QString Category;
    BodyStyle Style = BodyStyle::Naked;
    int Year = 0;
    bool IsNew = false;
    bool UsesSharedMaterials = false;
    /// What its accessories cost, of their usual price.
    int AccessoryPercent = 100;
    /// The cheapest first.
    std::vector<Variant> Variants;
    std::vector<Colour> Colours;
};

/// A close-up of the whole bike. Its name is that of its camera, and in lower case the key of its texts.
struct Feature {
    QString Name;
    PointOfInterest Point;
    bool NeedsUpgradedTrim = false;
};

/// A close-up of an animated exhibit, named like a Feature.
struct Exhibit {
    QString Name;
    Technology Subject;
};

struct Market {
    QString Locale;
    QString Name;
    /// The column of the text tables.
    QString Language;
    double PriceFactor = 1;
    bool WritesSharpS = true;
};

const std::vector<Model>& Models();
const std::vector<Feature>& Features();
const std::vector<Exhibit>& Exhibits();
const std::vector<Market>& Markets();
/// Ids, in display order.
const QStringList& Categories();

std::vector<const Model*> ModelsOf(const QString& aCategory);
const Model& ModelById(const QString& aId);

} // namespace Orvex::Sample
