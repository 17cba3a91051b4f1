/*
 * Works out which parts of a bike's bundle to show, starting from the standard ones and letting
 * each accessory add its own and displace others.
 */
#include "sample/studio/Outfit.h"

#include "sample/range/Accessories.h"

namespace Orvex::Sample {
namespace {

// What an accessory needs goes on first, so its own shape can still displace parts that came with
// it. The recursion ends only if no accessory requires or bundles itself, even indirectly.
void Fit(QStringList& aParts, const Accessory& aAccessory, const Outfit& aOutfit) {
    for (const QString& key : aAccessory.Requires + aAccessory.Bundles)
        Fit(aParts, AccessoryByKey(key), aOutfit);
    if (!aAccessory.Shape)
        return;
    for (const QString& replaced : ReplacedParts(aOutfit.Bike->Style, *aAccessory.Shape))
        aParts.removeAll(replaced);
    aParts << AccessoryPart(*aAccessory.Shape, aOutfit.Finish());
}

} // namespace

QStringList Outfit::Parts() const {
    QStringList parts = StandardParts(Bike->Style);
    // The trim is read from the last variant, so the list must not be empty and must end with the
    // dearest.
    parts << BodyPart(Finish()) << TrimPart(Bike->Variants.back().Finish);
    for (const QString& key : Accessories)
        Fit(parts, AccessoryByKey(key), *this);
    return parts;
}

} // namespace Orvex::Sample
