/*
 * Publishes one bundle per model, the bundle of shared materials and a manifest of dependencies,
 * then a document that lists them all. The bikes are built on threads of their own while the
 * calling thread does all the writing. Publish takes size and hash from the very bytes it writes,
 * so an entry matches its file.
 */
#include "sample/publishing/Bundles.h"

#include "sample/publishing/Paths.h"

#include <QCryptographicHash>

#include <future>

namespace Orvex::Sample {
namespace {

constexpr char DEPENDENCIES_NAME[] = "dependencies";

// Gathers all that the builder needs from a model. Accessories without a shape add nothing to the
// bundle and are skipped.
BikeOrder OrderFor(const Model& aModel) {
    BikeOrder order{
        .Name = aModel.Id, .Style = aModel.Style, .Trims = {}, .UsesSharedMaterials = aModel.UsesSharedMaterials};
    for (const Colour& colour : aModel.Colours)
        order.Paints.push_back(colour.Finish);
    for (const Variant& variant : aModel.Variants)
        order.Trims.push_back(variant.Finish);
    for (const Accessory* accessory : AccessoriesOf(aModel)) {
        if (accessory->Shape)
            order.Shapes.push_back(*accessory->Shape);
    }
    return order;
}

// The materials bundle is listed with no dependencies. A model names it only if
// UsesSharedMaterials is set, the same flag that OrderFor passes to the builder, so the two must
// stay in step.
QByteArray DependencyManifest() {
    Json dependencies = {{MATERIALS_BUNDLE, Json::array()}};
    for (const Model& model : Models())
        dependencies[model.Id.toStdString()] =
            model.UsesSharedMaterials ? QStringList{MATERIALS_BUNDLE} : QStringList{};
    return WriteJson({{"AssetBundleManifest", dependencies}});
}

/// Writes the file and returns its entry of the manifest.
Json Publish(const ContentFolder& aContent, const QString& aName, const QString& aFilePath, const char* aType,
             const QByteArray& aBytes) {
    aContent.Write(Paths::Asset(aFilePath), aBytes);
    return {{"platform", Paths::PLATFORM},
            {"bundleName", aName},
            {"filePath", aFilePath},
            {"hash", QString(QCryptographicHash::hash(aBytes, QCryptographicHash::Sha256).toHex())},
            {"type", aType},
            {"size", aBytes.size()},
            {"version", 1}};
}

Json PublishBundle(const ContentFolder& aContent, const QString& aName, const QByteArray& aBytes) {
    return Publish(aContent, aName, Paths::BundleFilePath(aName), "asset", aBytes);
}

} // namespace

void PublishBundles(const ContentFolder& aContent) {
    std::vector<std::future<QByteArray>> bikes;
    // The order is made on this thread and handed over by value. If a later step throws, the
    // destructors of these futures still wait for the builds to end.
    for (const Model& model : Models())
        bikes.push_back(std::async(std::launch::async, BuildBikeBundle, OrderFor(model)));

    const QString dependenciesPath = QString("/%1/%2.json").arg(Paths::PLATFORM, DEPENDENCIES_NAME);
    Json entries = Json::array();
    entries.push_back(Publish(aContent, DEPENDENCIES_NAME, dependenciesPath, "manifest", DependencyManifest()));
    entries.push_back(PublishBundle(aContent, MATERIALS_BUNDLE, BuildMaterialBundle()));
    // The futures were added in the order of Models(), so one index serves both. get() waits for
    // the build and rethrows what it threw.
    for (size_t i = 0; i < bikes.size(); ++i)
        entries.push_back(PublishBundle(aContent, Models()[i].Id, bikes[i].get()));
    // Written last, so that the list names only files that have already been written.
    aContent.WriteDocument(Paths::DataDocument("assets"), {{"assets", entries}});
}

} // namespace Orvex::Sample
