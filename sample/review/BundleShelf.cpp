/*
 * The asset manifest is read once, the entries for one platform are kept, and EntriesFor answers
 * from them which bundles a model needs. Dependencies come from a second document, whose path
 * stands in the entry of type "manifest". No file is read after construction.
 */
#include "sample/review/BundleShelf.h"

#include "platform/storage/Files.h"
#include "sample/publishing/Paths.h"

namespace Orvex::Sample {
namespace {

constexpr char MANIFEST_TYPE[] = "manifest";

Json ReadDocument(const QString& aPath) {
    // When ReadFile gives no value, the parser gets empty bytes.
    return ParseJsonObject(ReadFile(aPath).value_or(QByteArray()));
}

} // namespace

BundleShelf::BundleShelf(const QString& aContentFolder) {
    const Json manifest = ReadDocument(aContentFolder + '/' + Paths::DataDocument("assets"));
    for (const Json& entry : GetArray(manifest, "assets")) {
        if (GetString(entry, "platform") != Paths::PLATFORM)
            continue;
        _Entries.push_back(entry);
        if (GetString(entry, "type") == MANIFEST_TYPE) {
            const Json dependencies = ReadDocument(aContentFolder + '/' + Paths::Asset(GetString(entry, "filePath")));
            _Dependencies = GetObject(dependencies, "AssetBundleManifest");
        }
    }
}

Json BundleShelf::EntriesFor(const QString& aModel) const {
    const auto byName = [&](const QString& aName) {
        const auto entry = std::ranges::find_if(
            _Entries, [&](const Json& aEntry) { return GetString(aEntry, "bundleName") == aName; });
        return entry == _Entries.end() ? Json() : *entry;
    };
    // Looked up before anything is collected, so that an unknown model yields an empty list and
    // not the dependency manifest alone.
    const Json model = byName(aModel);
    if (model.is_null())
        return Json::array();
    Json entries = Json::array();
    for (const Json& entry : _Entries) {
        if (GetString(entry, "type") == MANIFEST_TYPE)
            entries.push_back(entry);
    }
    for (const QString& dependency : GetStringList(_Dependencies, aModel.toStdString())) {
        // A dependency without an entry for this platform is left out, and no error is raised.
        if (Json entry = byName(dependency); !entry.is_null())
            entries.push_back(std::move(entry));
    }
    entries.push_back(model);
    return entries;
}

} // namespace Orvex::Sample
