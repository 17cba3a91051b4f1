#pragma once

#include "core/loading/BundleStore.h"
#include "platform/async/TaskRunner.h"
#include "platform/mvc/Proxy.h"

namespace Orvex {
class AssetBundle;
}

namespace Orvex::Core::Model::Proxies::Loading {

/// Reads the manifest of the bike models, downloads their bundles with their direct dependencies, opens them and
/// deletes them. Needs the JSONProxy. Requests made before LoadManifests has ended wait for it.
class AssetBundlesProxy : public Proxy {
public:
    using Bundle = std::shared_ptr<AssetBundle>;
    using ProgressHandler = Vosk::StageLib::Utilities::Loading::ProgressHandler;
    using ErrorHandler = std::function<void(const Failure&)>;

    static constexpr char NAME[] = "LoadAssetBundlesProxy";

    AssetBundlesProxy() : Proxy(NAME) {}

    /// Whether a manifest load has ended, well or not.
    bool Loaded() const { return _LoadedDeferred.IsResolved(); }
    /// Whether it has ended well: bundles can be had.
    bool HasDependencyManifest() const;

    /// Ends with ASSET_MANIFEST_LOADED, followed by an error dialog if it failed. Without a path the static-data
    /// host's manifest is read. Supersedes a load that is under way.
    void LoadManifests(const QString& aManifestPath = {}, const BundleStore::UrlMap& aFileUrls = {});
    void ClearManifests();

    /// This platform's entries; empty before a manifest.
    const AssetFiles& AssetFileManifest() const { return _AssetFileManifest; }
    /// The model bundles, each with `Loaded` checked anew against the store.
    AssetFiles GetAssetFiles();
    AssetFiles GetAssetFilesByType(const QString& aType) const;
    AssetFile GetAssetFileByAssetBundleName(const QString& aBundleName) const;

    /// Downloads the bundle and its dependencies, stored or not, without opening them. Exactly one of aOnComplete and
    /// aOnError runs, except that what aOnComplete throws goes to aOnError. Any handler may be empty.
    void GetAsset(const QString& aBundleName, std::function<void()> aOnComplete, ErrorHandler aOnError,
                  ProgressHandler aOnProgress = {});

    /// Opens the bundle with its dependencies, downloading what is not stored. It is unloaded with its last pointer.
    Promise<Bundle> GetAssetBundle(const QString& aBundleName, ProgressHandler aOnProgress = {});
    void GetAssetBundle(const QString& aBundleName, std::function<void(const Bundle&)> aOnComplete,
                        ErrorHandler aOnError, ProgressHandler aOnProgress = {});

    /// Deletes a stored bundle and its dependencies, even those that other models share.
    void RemoveAsset(const QString& aBundleName);

    /// Deletes the stored file of a bundle that has turned out to be of no use, and announces ASSETBUNDLE_DELETED, as
    /// for a file that does not open: the model no longer counts as downloaded.
    void Discard(const QString& aBundleName);

private:
    Task LoadManifest(QString aManifestPath, BundleStore::UrlMap aFileUrls);
    Task Download(QString aBundleName, ProgressHandler aOnProgress, Promise<> aResult);
    Task Open(QString aBundleName, ProgressHandler aOnProgress, Promise<Bundle> aResult);

    /// The bundle's entry, then those of its direct dependencies. Throws when the bundle has none.
    AssetFiles GetDependencies(const QString& aBundleName) const;
    Promise<Bundle> LoadAssetBundle(const AssetFile& aFile, const ProgressHandler& aOnProgress);
    void Discard(AssetFileManifestVO& aFile);

    Promise<> _LoadedDeferred;
    AssetFiles _AssetFileManifest;
    /// Carries the dependency manifest.
    Bundle _LoadedManifestBundle;
    TaskRunner _Tasks;
};

} // namespace Orvex::Core::Model::Proxies::Loading
