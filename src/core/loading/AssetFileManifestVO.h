#pragma once

#include <memory>
#include <vector>

#include <QString>

namespace Orvex::Core::Model::Proxies::Loading {

/// One bundle file of the manifest.
struct AssetFileManifestVO {
    static constexpr char TYPE_ASSET[] = "asset";
    static constexpr char TYPE_MANIFEST[] = "manifest";

    /// Below the assets root.
    QString FilePath;
    /// Where the file is, or would be, in the store.
    QString StoredFilePath;
    QString FileURL;
    QString AssetBundleName;
    QString Model;
    QString Hash;
    QString Type;
    int Version = 0;
    /// In bytes.
    int Size = 0;
    /// Whether the file is in the store.
    bool Loaded = false;

    /// The size in whole mebibytes, such as "1 MB".
    QString SizeStr() const { return QString::number(Size / (1024 * 1024)) + " MB"; }
};

using AssetFile = std::shared_ptr<AssetFileManifestVO>;
using AssetFiles = std::vector<AssetFile>;

} // namespace Orvex::Core::Model::Proxies::Loading
