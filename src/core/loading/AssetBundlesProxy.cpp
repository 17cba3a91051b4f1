/*
 * Loads the manifest of bundles and serves requests for them from the store or the network.
 * LoadManifest fills the entries, opens the dependency manifest and resolves _LoadedDeferred, on
 * which Download and Open wait. Both then collect a bundle with its dependencies and run one load
 * per file through LoadAll: Download only stores the files, while Open has LoadAssetBundle open
 * each and Assemble join them. The entries are shared pointers, so a change of Loaded is seen by
 * whoever holds the entry.
 */
#include "core/loading/AssetBundlesProxy.h"

#include <numeric>
#include <ranges>

#include <QFileInfo>

#include "baselib/loading/Loader.h"
#include "core/configuration/Config.h"
#include "core/dialogs/ErrorNotificationVO.h"
#include "core/loading/JSONProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "core/notes/OrvexCoreNotes.h"
#include "platform/render/bundle/AssetBundle.h"

namespace Orvex::Core::Model::Proxies::Loading {
namespace {

using namespace Vosk::StageLib::Utilities::Loading;
using Bikes::Controller::Notes::OrvexBikesNotes;
using Bikes::Model::VO::ErrorNotificationVO;
using BundleStore::FILE_SIZE_DIFF;
using Configuration::Config;
using Controller::Notes::OrvexCoreNotes;
using Bundle = AssetBundlesProxy::Bundle;

// Names the manifest load among the tasks, so that ClearManifests can stop it and a new load can
// replace it.
constexpr char MANIFEST_TASK[] = "Manifest";

/// Starts aLoad for every file at once, with one progress for all in which each file has an equal share. The first
/// failure rejects. The other files then go on, so progress is reported only while aRequest lives.
template <class Load>
auto LoadAll(const AssetFiles& aFiles, const ProgressHandler& aOnProgress, const Lifetime& aRequest, Load aLoad) {
    // Shared by the progress handlers, which outlive this call. With two files, one done and one
    // at 0.5, the reported progress is 0.75.
    const auto shares = std::make_shared<std::vector<float>>(aFiles.size());
    std::vector<decltype(aLoad(aFiles.front(), aOnProgress))> loads;
    for (const AssetFile& file : aFiles)
        loads.push_back(aLoad(file, aRequest.Guard([shares, aOnProgress, index = loads.size()](float aShare) {
            (*shares)[index] = aShare;
            if (aOnProgress)
                aOnProgress(std::accumulate(shares->begin(), shares->end(), 0.0f) / shares->size());
        })));
    // The results come in the order of the files, on which Assemble relies.
    return WhenAll(loads);
}

Promise<> DownloadFile(const AssetFile& aFile, const ProgressHandler& aOnProgress) {
    return BundleStore::Download(aFile, FILE_SIZE_DIFF, aOnProgress);
}

/// The bundle that was asked for, first as its entry comes first, with the materials that it takes from the others.
Bundle Assemble(const std::vector<Bundle>& aBundles) {
    // There is at least one bundle, as GetDependencies returns the entry itself or throws. The
    // dependencies are not handed on, so what the model needs from them has to be taken here.
    const Bundle& bundle = aBundles.front();
    for (const Bundle& dependency : aBundles | std::views::drop(1))
        bundle->TakeMaterialsFrom(*dependency);
    return bundle;
}

/// The bundle goes by the name of its entry, whatever its file calls it. A file that does not open is of no use:
/// aDiscard deletes it, so that the next request downloads it again.
Promise<Bundle> OpenStoredFile(const AssetFile& aFile, const ProgressHandler& aOnProgress,
                               const std::function<void()>& aDiscard) {
    const Promise<Bundle> bundle = Loader::GetAssetBundle(aFile->StoredFilePath, aOnProgress);
    // Hangs on the opening itself, beside the returned chain, so the caller still gets the failure
    // after the file is discarded.
    bundle.Catch(aDiscard);
    return bundle.Then([aFile](const Bundle& aBundle) {
        aBundle->SetName(aFile->AssetBundleName);
        return aBundle;
    });
}

template <class T, class OnComplete>
void CallBack(const Promise<T>& aResult, OnComplete aOnComplete, AssetBundlesProxy::ErrorHandler aOnError) {
    // The error handler goes on the promise that Then returns, not on aResult; that is how it also
    // gets what aOnComplete throws. An empty aOnComplete is replaced by a function that does
    // nothing.
    const Promise<> completed = aOnComplete ? aResult.Then(std::move(aOnComplete)) : aResult.Then([] {});
    if (aOnError)
        completed.Catch(std::move(aOnError));
}

} // namespace

bool AssetBundlesProxy::HasDependencyManifest() const {
    return _LoadedManifestBundle && _LoadedManifestBundle->Manifest();
}

void AssetBundlesProxy::LoadManifests(const QString& aManifestPath, const BundleStore::UrlMap& aFileUrls) {
    const QString path = aManifestPath.isEmpty() ? Config::GetDataDocument("assets") : aManifestPath;
    _Tasks.Start(MANIFEST_TASK, LoadManifest(path, aFileUrls));
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Task AssetBundlesProxy::LoadManifest(QString aManifestPath, BundleStore::UrlMap aFileUrls) {
    std::optional<Failure> failure;
    try {
        const Promise<Json> document = RetrieveProxy<JSONProxy>()->GetJSON(aManifestPath, true, "assets");
        // The entries are set before the dependency manifest is open and stay when opening it
        // fails, so having entries does not mean that bundles can be had.
        _AssetFileManifest = BundleStore::ReadManifest(co_await document, aFileUrls);
        const AssetFiles manifests = GetAssetFilesByType(AssetFileManifestVO::TYPE_MANIFEST);
        // ReadManifest does not throw on a corrupt document but returns the entries read so far,
        // so a document that is corrupt from the start ends up here, as does one without a
        // manifest entry for this platform.
        if (manifests.empty()) {
            JSONProxy::Forget(aManifestPath);
            throw std::runtime_error("The manifest lists no dependency manifest");
        }
        const Promise<Bundle> bundle = LoadAssetBundle(manifests.front(), {});
        _LoadedManifestBundle = co_await bundle;
    } catch (...) {
        failure = Failure::Current();
        qWarning().noquote() << "Error caught on manifest load ->  " + failure->Message();
    }
    // Resolved after a failure too, or waiting requests would hang; without a dependency manifest
    // they now reject. The error dialog comes last, after listeners have heard that the load has
    // ended.
    _LoadedDeferred.Resolve();
    SendNotification(OrvexCoreNotes::ASSET_MANIFEST_LOADED);
    if (failure)
        SendNotification(
            OrvexBikesNotes::SHOW_ERROR_NOTIFICATION,
            ErrorNotificationVO{.Exception = failure, .RetryCallback = Guard([this] { LoadManifests(); })});
}

// The task is stopped first, since a load still under way could fill in again what is cleared
// here. A resolved deferred is replaced, so that later requests wait for the next load instead of
// failing at once.
void AssetBundlesProxy::ClearManifests() {
    _Tasks.Stop(MANIFEST_TASK);
    _AssetFileManifest.clear();
    _LoadedManifestBundle.reset();
    // Requests that are still waiting go on waiting, for the next manifest.
    if (Loaded())
        _LoadedDeferred = {};
}

// Stricter than the check made when the manifest is read, which asks only whether the file exists.
// A file of the wrong size gets Loaded set to false here, so LoadAssetBundle downloads it again.
AssetFiles AssetBundlesProxy::GetAssetFiles() {
    const AssetFiles files = GetAssetFilesByType(AssetFileManifestVO::TYPE_ASSET);
    for (const AssetFile& file : files)
        file->Loaded = BundleStore::HoldsWhole(*file);
    return files;
}

AssetFiles AssetBundlesProxy::GetAssetFilesByType(const QString& aType) const {
    AssetFiles files;
    std::ranges::copy_if(_AssetFileManifest, std::back_inserter(files),
                         [&](const AssetFile& aFile) { return aFile->Type == aType; });
    return files;
}

// Null for an unknown name; the first entry counts if a name occurs twice.
AssetFile AssetBundlesProxy::GetAssetFileByAssetBundleName(const QString& aBundleName) const {
    const auto file = std::ranges::find(_AssetFileManifest, aBundleName, &AssetFileManifestVO::AssetBundleName);
    return file == _AssetFileManifest.end() ? nullptr : *file;
}

AssetFiles AssetBundlesProxy::GetDependencies(const QString& aBundleName) const {
    AssetFiles files{GetAssetFileByAssetBundleName(aBundleName)};
    if (!files.front())
        throw std::runtime_error("Asset File Manifest not loaded for bundle " + aBundleName.toStdString());
    if (!HasDependencyManifest() || !_LoadedManifestBundle->Manifest()->contains(aBundleName))
        return files;
    // Names without an entry are skipped, and so are repeats and the bundle itself. If "a" lists
    // "b", "b" and "a", the result is "a", "b".
    for (const QString& name : _LoadedManifestBundle->Manifest()->at(aBundleName))
        if (const AssetFile file = GetAssetFileByAssetBundleName(name); file && !std::ranges::count(files, file))
            files.push_back(file);
    return files;
}

void AssetBundlesProxy::GetAsset(const QString& aBundleName, std::function<void()> aOnComplete, ErrorHandler aOnError,
                                 ProgressHandler aOnProgress) {
    // Copies of a Promise share one result: the handlers hang on this one, and Download settles
    // its own copy.
    const Promise<> result;
    CallBack(result, std::move(aOnComplete), std::move(aOnError));
    _Tasks.Start(Download(aBundleName, std::move(aOnProgress), result));
}

Task AssetBundlesProxy::Download(QString aBundleName, ProgressHandler aOnProgress, Promise<> aResult) {
    co_await _LoadedDeferred;
    try {
        const AssetFiles files = GetDependencies(aBundleName);
        // Without its dependencies the model would count as downloaded and yet need the network.
        if (!HasDependencyManifest())
            throw NetworkFailureException();
        // Ends with this block, also when a download fails, which silences the progress of files
        // still loading. Those downloads go on and still mark their entries as Loaded.
        const Lifetime request;
        const auto downloads = LoadAll(files, aOnProgress, request, DownloadFile);
        co_await downloads;
        aResult.Resolve();
    } catch (...) {
        aResult.Reject(Failure::Current());
    }
}

Promise<Bundle> AssetBundlesProxy::GetAssetBundle(const QString& aBundleName, ProgressHandler aOnProgress) {
    const Promise<Bundle> result;
    _Tasks.Start(Open(aBundleName, std::move(aOnProgress), result));
    return result;
}

void AssetBundlesProxy::GetAssetBundle(const QString& aBundleName, std::function<void(const Bundle&)> aOnComplete,
                                       ErrorHandler aOnError, ProgressHandler aOnProgress) {
    CallBack(GetAssetBundle(aBundleName, std::move(aOnProgress)), std::move(aOnComplete), std::move(aOnError));
}

Task AssetBundlesProxy::Open(QString aBundleName, ProgressHandler aOnProgress, Promise<Bundle> aResult) {
    co_await _LoadedDeferred;
    try {
        // Checked before GetDependencies, so that after a failed first manifest load the caller
        // gets a network failure and not the exception for an unknown bundle.
        if (!HasDependencyManifest())
            throw NetworkFailureException();
        const Lifetime request;
        const auto loads = LoadAll(GetDependencies(aBundleName), aOnProgress, request,
                                   std::bind_front(&AssetBundlesProxy::LoadAssetBundle, this));
        const std::vector<Bundle> bundles = co_await loads;
        aResult.Resolve(Assemble(bundles));
    } catch (...) {
        aResult.Reject(Failure::Current());
    }
}

// A file that is not stored is downloaded and opened, and a stored one is opened directly. A
// stored file that is too short is deleted and the request rejected; as Loaded is then false, the
// next request downloads it.
Promise<Bundle> AssetBundlesProxy::LoadAssetBundle(const AssetFile& aFile, const ProgressHandler& aOnProgress) {
    const auto discard = Guard([this, aFile] {
        // When two requests fail on the same file, the first clears Loaded, so the deletion is
        // announced once.
        if (aFile->Loaded)
            Discard(*aFile);
    });
    const QFileInfo stored(aFile->StoredFilePath);
    // The flag alone is not enough: the file may have gone since the flag was set.
    if (!aFile->Loaded || !stored.isFile()) {
        // Opening gets no progress handler, as the download has already taken the file's share to
        // its end.
        const auto open = [aFile, discard] { return OpenStoredFile(aFile, {}, discard); };
        // Stored and sound, a model counts as downloaded, as if the bike grid had fetched it.
        const auto announce = Guard([this, aFile] {
            if (aFile->Type == AssetFileManifestVO::TYPE_ASSET)
                SendNotification(OrvexBikesNotes::ASSETBUNDLE_DOWNLOADED, aFile->AssetBundleName);
        });
        // One byte stricter than DownloadFile: a file short by exactly FILE_SIZE_DIFF is refused,
        // as HoldsWhole would not count it as whole either.
        return BundleStore::Download(aFile, FILE_SIZE_DIFF - 1, aOnProgress)
            .Then(open)
            .Then([announce](const Bundle& aBundle) {
                announce();
                return aBundle;
            });
    }
    // Only a short file is refused; a longer one than the manifest states is opened.
    if (!BundleStore::IsTooShort(*aFile, stored.size(), FILE_SIZE_DIFF))
        return OpenStoredFile(aFile, aOnProgress, discard);
    // Sent first: the handler removes the model's dependencies only while the model counts as stored.
    SendNotification(OrvexCoreNotes::REMOVE_MODEL, aFile->AssetBundleName);
    Discard(*aFile);
    // The same failure that a download of a short file gives.
    return Promise<Bundle>::Rejected(HttpFailureException(500));
}

void AssetBundlesProxy::Discard(AssetFileManifestVO& aFile) {
    // Removed before the notification, so that its handlers already find Loaded false.
    BundleStore::Remove(aFile);
    SendNotification(OrvexBikesNotes::ASSETBUNDLE_DELETED, aFile.AssetBundleName);
}

void AssetBundlesProxy::Discard(const QString& aBundleName) {
    if (const AssetFile file = GetAssetFileByAssetBundleName(aBundleName); file && file->Loaded)
        Discard(*file);
}

void AssetBundlesProxy::RemoveAsset(const QString& aBundleName) {
    const AssetFile bundle = GetAssetFileByAssetBundleName(aBundleName);
    if (!bundle || !bundle->Loaded)
        return;
    // Dependencies go whatever their own flag says, and without a dependency manifest only the
    // bundle itself goes. Unlike Discard, this announces nothing.
    for (const AssetFile& file : GetDependencies(aBundleName))
        BundleStore::Remove(*file);
}

} // namespace Orvex::Core::Model::Proxies::Loading
