#pragma once

#include <map>

#include "baselib/loading/ProgressHandler.h"
#include "core/loading/AssetFileManifestVO.h"
#include "platform/async/Promise.h"
#include "platform/storage/Json.h"

/// The bundle files on the device: below Config::GetCachedAssetsPath(), one folder for each file of the manifest and
/// in it one file, named by its hash. Nothing that a manifest says can touch anything outside.
namespace Orvex::Core::Model::Proxies::Loading::BundleStore {

/// By how many bytes a file's length may differ from its size in the manifest.
inline constexpr int FILE_SIZE_DIFF = 1024;

/// Download addresses by file path.
using UrlMap = std::map<QString, QString>;

/// The entries for this platform, as far as the document can be read. Files of other hashes are deleted on the way.
AssetFiles ReadManifest(const Json& aDocument, const UrlMap& aUrls);

/// Whether the stored file is there with about the size that the manifest gives.
bool HoldsWhole(const AssetFileManifestVO& aFile);

/// Whether aLength falls short of the file's size by more than aTolerance; if so it is logged.
bool IsTooShort(const AssetFileManifestVO& aFile, qint64 aLength, int aTolerance);

/// Fetches the file through the loader's queue and stores it. A body that is too short or far too long is not stored;
/// one that finds the disk full fails with NoRoomException.
Promise<> Download(const AssetFile& aFile, int aTolerance,
                   Vosk::StageLib::Utilities::Loading::ProgressHandler aOnProgress);

void Remove(AssetFileManifestVO& aFile);

} // namespace Orvex::Core::Model::Proxies::Loading::BundleStore
