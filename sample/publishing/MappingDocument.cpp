/*
 * Builds one JSON entry for each variant of each model, with the bike's standard parts, a body
 * part for each colour and the parts of its accessories. Within a model the entries differ only by
 * the variant's id and trim part, as colours and accessories are gathered per model.
 */
#include "sample/publishing/MappingDocument.h"

#include "sample/range/Accessories.h"

namespace Orvex::Sample {
namespace {

Json StandardPart(const QString& aName) {
    return {{"partid", aName}, {"prefab", aName}, {"default", true}};
}

/// The parts that an accessory stands on, in every colour; the application picks those of the bike's.
QStringList RequiredParts(const Accessory& aAccessory, const Model& aModel) {
    QStringList parts;
    // Goes one level deep, so an accessory whose support needs another has to name both, as
    // backrest does with top-case and rack. value() throws if a required accessory has no shape.
    for (const QString& key : aAccessory.Requires) {
        for (const Colour& colour : aModel.Colours)
            parts << AccessoryPart(AccessoryByKey(key).Shape.value(), colour.Finish);
    }
    // A name that comes out the same for several colours is kept once.
    parts.removeDuplicates();
    return parts;
}

void AddAccessoryParts(Json& aParts, const Accessory& aAccessory, const Model& aModel) {
    // Shape must be set; LineUpEntry checks that before it calls.
    const AccessoryShape shape = *aAccessory.Shape;
    for (const Colour& colour : aModel.Colours) {
        Json part = {{"partid", PartNumber(aAccessory, aModel)}, {"prefab", AccessoryPart(shape, colour.Finish)}};
        if (const QStringList replaced = ReplacedParts(aModel.Style, shape); !replaced.isEmpty())
            part["replaceids"] = replaced.join(';');
        if (!aAccessory.Requires.isEmpty())
            part["mustids"] = RequiredParts(aAccessory, aModel).join(';');
        aParts.push_back(part);
        // An unpainted shape gets a single part without a colourid, so the loop ends in its first
        // round. A painted one goes on to one part per colour, which makes three for each model in
        // the range.
        if (!IsPainted(shape))
            return;
        aParts.back()["colourid"] = colour.Finish.Id;
    }
}

Json LineUpEntry(const Model& aModel, const Variant& aVariant) {
    Json parts = Json::array();
    for (const QString& name : StandardParts(aModel.Style) + QStringList{TrimPart(aVariant.Finish)})
        parts.push_back(StandardPart(name));
    for (const Colour& colour : aModel.Colours) {
        parts.push_back(StandardPart(BodyPart(colour.Finish)));
        parts.back()["colourid"] = colour.Finish.Id;
    }
    for (const Accessory* accessory : AccessoriesOf(aModel)) {
        if (accessory->Shape)
            AddAccessoryParts(parts, *accessory, aModel);
    }
    return {{"lineup", true},
            {"assetbundle", aModel.Id},
            {"model", aModel.Id},
            {"variants", QStringList{aVariant.Id}},
            {"years", QStringList{QString::number(aModel.Year)}},
            {"configurableParts", parts}};
}

} // namespace

Json MappingDocument() {
    Json entries = Json::array();
    for (const Model& model : Models()) {
        for (const Variant& variant : model.Variants)
            entries.push_back(LineUpEntry(model, variant));
    }
    return {{"prefabs", entries}};
}

} // namespace Orvex::Sample
