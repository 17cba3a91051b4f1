/*
 * Builds the ModelData of one bike from its document. ReadVariants keeps every variant and its
 * colours, but makes records in the variant table only for those the asset mapping accepts.
 * AddFeature then attaches each selling point to the records of the variants it names, with a
 * camera from a template or from a custom pose. The steps depend on each other: the records copy
 * the model id, and the features look up the records.
 */
#include "model/product/BikeDocument.h"

#include "baselib/logging/DebugLogger.h"
#include "model/features/CameraTemplates.h"
#include "model/features/TitleTemplates.h"
#include "model/product/ProductValues.h"

namespace Orvex::Bikes::Model::Proxies::ProductData {
namespace {

using namespace ProductValues;
using namespace VO;
using namespace VO::API;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

// The colour's id serves as its asset code too, so ColorMapVO gets the same text as ID and
// AssetID.
BikeVariantColourVO ReadColour(const Json& aObject) {
    const QString id = GetString(aObject, "id");
    return {.Id = id,
            .Name = GetAppName(aObject),
            .Swatch = GetString(aObject, "swatch"),
            .AppColourCode = id,
            .Price = GetNumber(aObject, "price")};
}

BikeVariantVO ReadVariant(const Json& aObject) {
    return {.Id = GetString(aObject, "id"),
            .Name = GetAppName(aObject),
            .Year = GetString(aObject, "year"),
            .Description = GetString(aObject, "description"),
            .Price = GetNumber(aObject, "price"),
            .EnableReservationCTA = GetBool(aObject, "enableReservationCallToAction")};
}

int ReadIndex(const Json& aObject) {
    const float index = std::nearbyint(GetNumber(aObject, "index"));
    // Checked before the cast, because converting a float that does not fit into an int is
    // undefined behaviour. 32767 passes and 32768 throws.
    if (index < INT16_MIN || index > INT16_MAX)
        throw std::range_error("The index of a feature is out of range");
    return static_cast<int>(index);
}

BikeUspVO ReadUsp(const Json& aObject) {
    return {.Id = GetString(aObject, "id"),
            .Title = GetString(aObject, "title"),
            .Description = GetString(aObject, "description"),
            .TextPosition = GetString(aObject, "textPosition"),
            .Camera = GetString(aObject, "camera"),
            .Index = ReadIndex(aObject),
            .Variants = GetStringList(aObject, "variants")};
}

void AddColour(ModelData& aData, const BikeVariantColourVO& aColour, const QString& aVariantId) {
    // The index operator is used to reach the variant's list, and the colours keep the order of
    // the document.
    aData.Colours[aVariantId].push_back(std::make_shared<ColorMapVO>(ColorMapVO{.Price = aColour.Price,
                                                                                .VariantID = aVariantId,
                                                                                .ID = aColour.Id,
                                                                                .AssetID = aColour.AppColourCode,
                                                                                .SwatchUrl = aColour.Swatch,
                                                                                .Name = aColour.Name}));
}

void AddVariant(ModelData& aData, const BikeVariantVO& aVariant) {
    // One name fills Variant, Name and Title alike.
    const VariantVO variant{.Model = aData.Model->Id,
                            .ID = aVariant.Id,
                            .Price = aVariant.Price,
                            .Variant = aVariant.Name,
                            .Name = aVariant.Name,
                            .Title = aVariant.Name,
                            .EnableReservationCTA = aVariant.EnableReservationCTA};
    // A repeated id is logged and the first record stays.
    if (!aData.Variants.Add(variant.ID, std::make_shared<VariantVO>(variant)))
        qCritical().noquote() << "Variant: " + variant.ID + " already added!";
}

void ReadVariants(const Json& aDocument, const AssetMappingProxy& aMapping, ModelData& aData) {
    const Json& objects = GetArray(aDocument, "variants");
    // Only a list that is present but empty is an error. A document without the key passes and
    // yields a model without variants.
    if (objects.empty() && HasValue(aDocument, "variants"))
        throw std::runtime_error("No Variants in data available..");

    QStringList ids;
    for (const Json& object : objects) {
        // Every variant is kept in the model and its colours are stored, whether or not the
        // mapping accepts it; the filter comes after this loop.
        ids.append(aData.Model->Variants.emplace_back(ReadVariant(object)).Id);
        for (const BikeVariantColourVO& colour : ReadList(object, "colours", ReadColour))
            AddColour(aData, colour, ids.back());
    }
    // The mapping is asked once, with all the ids together. The loop below runs over the model's
    // own list, so the table follows the order of the document and not that of the answer.
    const QStringList validIds = aMapping.GetValidVariants(ids);
    for (const BikeVariantVO& variant : aData.Model->Variants)
        if (validIds.contains(variant.Id))
            AddVariant(aData, variant);
}

QString ToText(const Vector3& aVector) {
    return QString("(%1, %2, %3)").arg(aVector.x).arg(aVector.y).arg(aVector.z);
}

void AddFeature(ModelData& aData, const BikeUspVO& aUsp, const USPCameraProxy& aCameras) {
    // The template is the same for all variants of the feature; only a pose can make one differ.
    const auto cameraTemplate = CameraTemplates::Get(aUsp.Camera);
    for (const QString& variantId : aUsp.Variants) {
        const auto variant = aData.Variants.Get(variantId);
        // A feature may name variants that were filtered out or are not in the document. They are
        // passed over without an error.
        if (!variant)
            continue;
        FeatureVO feature{aUsp.Id, aUsp.Title, aUsp.Description, TitleTemplates::FEATURE, cameraTemplate};
        // Poses are kept by camera and variant, so a feature listed for two variants can use a
        // custom pose in one and the plain template in the other.
        if (const USPCameraVO* pose = aCameras.GetCamera(aUsp.Camera, variantId)) {
            DebugLogger::LogWarning(
                QString("Found custom camera data: %1 - variant: %2 pos: %3 - rot: %4")
                    .arg(pose->CameraID, variantId, ToText(pose->Position), ToText(pose->Rotation)));
            feature.Camera = CameraTemplates::Posed(cameraTemplate, *pose);
        }
        // Features are appended in the order of the document; the Index read with them does not
        // sort them here.
        variant->Features.push_back(std::move(feature));
    }
}

} // namespace

ModelData ReadBikeDocument(const Json& aDocument, const AssetMappingProxy& aMapping, const USPCameraProxy& aCameras) {
    DebugLogger::Log("See Model Data: " + QString::fromUtf8(WriteJson(aDocument)));
    ModelData data;
    // The id must be set before ReadVariants, which copies it into each variant record.
    data.Model->Id = GetString(aDocument, "id");
    data.Model->Name = GetAppName(aDocument);
    ReadVariants(aDocument, aMapping, data);

    data.Model->Usps = ReadList(aDocument, "appUsps", ReadUsp);
    if (aDocument.contains("appUsps"))
        DebugLogger::Log("Parse USPs");
    // Runs after ReadVariants, since it finds the variants in the table filled there.
    for (const BikeUspVO& usp : data.Model->Usps)
        AddFeature(data, usp, aCameras);
    return data;
}

} // namespace Orvex::Bikes::Model::Proxies::ProductData
