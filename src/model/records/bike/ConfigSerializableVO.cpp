/*
 * Turns a bike into its saved JSON text and reads such text back. Only ids are stored, so
 * rebuilding the bike means looking them up in the product data. FromText and ToText must use the
 * same keys.
 */
#include "model/records/bike/ConfigSerializableVO.h"

#include "platform/storage/Json.h"

namespace Orvex::Bikes::Model::VO {
namespace {

QString TextOf(const Json& aValue) {
    return aValue.is_string() ? AsString(aValue) : QString();
}

} // namespace

ConfigSerializableVO ConfigSerializableVO::FromBike(const BikeVO& aBike) {
    // The values are matched to the fields by position, so reordering the struct's members would
    // silently swap ids.
    return {aBike.Variant->ID, aBike.Color->ID, aBike.Accessories.IDs(), aBike.Model};
}

ConfigSerializableVO ConfigSerializableVO::FromText(const QString& aText) {
    const Json object = ParseJsonObject(aText.toUtf8());
    if (object.is_null())
        return {};
    ConfigSerializableVO saved{.VariantID = TextOf(GetValue(object, "VariantID")),
                               .ColorID = TextOf(GetValue(object, "ColorID")),
                               .ModelID = TextOf(GetValue(object, "ModelID"))};
    // An entry that is not text becomes an empty id and keeps its place: ["A1", 5] gives "A1" and
    // an empty string.
    if (const Json& ids = GetValue(object, "AccessoryIDs"); ids.is_array())
        std::ranges::transform(ids, std::back_inserter(saved.AccessoryIDs), TextOf);
    return saved;
}

QString ConfigSerializableVO::ToText() const {
    return QString::fromUtf8(WriteJson(
        {{"VariantID", VariantID}, {"ColorID", ColorID}, {"AccessoryIDs", AccessoryIDs}, {"ModelID", ModelID}}));
}

} // namespace Orvex::Bikes::Model::VO
