#pragma once

#include "sample/range/Range.h"

namespace Orvex::Sample {

enum class AccessoryLimit { None, NotOnTopVariant, NotInLastColour };

/// A kind of accessory, which each model that can take it sells under a part number of its own. Accessories name each
/// other by key.
struct Accessory {
    QString Key;
    int Number = 0;
    QString Group;
    int Price = 0;
    int FittingPrice = 0;

    /// How it looks on the bike; none when it has no 3D part.
    std::optional<AccessoryShape> Shape;
    /// Where a model carries it, for the picture of one without a shape.
    std::optional<PointOfInterest> Place;
    /// One article, with one part number, for all models. Its picture is drawn: see studio/drawings.
    bool IsUniversal = false;
    bool NeedsGearbox = false;

    /// Fitted and paid for along with it.
    QStringList Requires;
    /// Fitted along with it and included in its price.
    QStringList Bundles;
    QStringList Excludes;
    AccessoryLimit Limit = AccessoryLimit::None;
    /// Comes only as part of another.
    bool IsHidden = false;
    bool IsCustomised = false;
};

/// Ids, in display order.
const QStringList& AccessoryGroups();
const std::vector<Accessory>& Accessories();
const Accessory& AccessoryByKey(const QString& aKey);

bool Fits(const Accessory& aAccessory, const Model& aModel);
std::vector<const Accessory*> AccessoriesOf(const Model& aModel);
QString PartNumber(const Accessory& aAccessory, const Model& aModel);
int PriceOf(const Accessory& aAccessory, const Model& aModel);

} // namespace Orvex::Sample
