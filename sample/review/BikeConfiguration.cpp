/*
 * Ids are turned into a bike that points at the range's own records, and that bike into the names
 * of the objects to show. Make resolves the ids, adds the required accessories and refuses what
 * cannot be seen. Parts repeats none of these checks, so it needs a bike that came from Make.
 */
#include "sample/review/BikeConfiguration.h"

#include "sample/range/Accessories.h"

namespace Orvex::Sample {
namespace {

template <class Record>
const Record& Find(const std::vector<Record>& aRecords, const QString& aId, auto aKey, const char* aKind) {
    const auto record = std::ranges::find_if(aRecords, [&](const Record& aRecord) { return aKey(aRecord) == aId; });
    if (record == aRecords.end())
        throw std::invalid_argument(QString("The range has no %1 %2").arg(aKind, aId).toStdString());
    return *record;
}

/// The accessories with those they require, each once, the required ones first.
QStringList WithRequired(const QStringList& aKeys) {
    QStringList keys;
    for (const QString& key : aKeys) {
        // If A requires B, [A, B] grows to [B, A, B], and dropping the later duplicates leaves [B,
        // A]. The recursion ends only as long as no accessory requires itself, directly or through
        // others.
        keys << WithRequired(AccessoryByKey(key).Requires) << key;
    }
    keys.removeDuplicates();
    return keys;
}

/// Whether the accessory has a part on this bike, and the range's rules let it be fitted there.
bool Shows(const Accessory& aAccessory, const BikeConfiguration& aBike) {
    const Model& model = *aBike.BikeModel;
    // Addresses are compared, not ids, which works because Make points the bike into these same
    // lists. The last entry is the one that is limited, so the order of the lists matters.
    const bool limited =
        (aAccessory.Limit == AccessoryLimit::NotOnTopVariant && aBike.BikeVariant == &model.Variants.back()) ||
        (aAccessory.Limit == AccessoryLimit::NotInLastColour && aBike.BikeColour == &model.Colours.back());
    const bool excluded =
        std::ranges::any_of(aAccessory.Excludes, [&](const QString& aKey) { return aBike.Accessories.contains(aKey); });
    return aAccessory.Shape && Fits(aAccessory, model) && !limited && !excluded;
}

} // namespace

BikeConfiguration BikeConfiguration::Make(const QString& aModel, const QString& aVariant, const QString& aColour,
                                          const QStringList& aAccessories) {
    const Model& model = ModelById(aModel);
    BikeConfiguration bike{.BikeModel = &model,
                           .BikeVariant = &Find(
                               model.Variants, aVariant, [](const Variant& aV) { return aV.Id; }, "variant"),
                           .BikeColour = &Find(
                               model.Colours, aColour, [](const Colour& aC) { return aC.Finish.Id; }, "colour"),
                           .Accessories = WithRequired(aAccessories)};
    // Checked once the whole list is in place, so that an exclusion also sees the accessories that
    // were added as required.
    for (const QString& key : bike.Accessories) {
        if (!Shows(AccessoryByKey(key), bike))
            throw std::invalid_argument(QString("The %1 cannot be seen on this %2").arg(key, model.Name).toStdString());
    }
    return bike;
}

QStringList BikeConfiguration::Parts() const {
    QStringList parts = StandardParts(BikeModel->Style);
    parts << TrimPart(BikeVariant->Finish) << BodyPart(BikeColour->Finish);
    for (const QString& key : Accessories) {
        // Make has refused accessories without a Shape, so there is a value to read here.
        const AccessoryShape shape = *AccessoryByKey(key).Shape;
        // This can also take away the part of an accessory handled earlier in the loop, so the
        // order of Accessories counts.
        for (const QString& replaced : ReplacedParts(BikeModel->Style, shape))
            parts.removeAll(replaced);
        parts << AccessoryPart(shape, BikeColour->Finish);
    }
    return parts;
}

} // namespace Orvex::Sample
