/*
 * Turns the manifest into entries for this platform and keeps their files in the bundle store.
 * Each bundle has a folder named after its path, with the file in it named by its hash, so a
 * changed hash makes the bundle count as missing. Download checks the length before it writes.
 * Loaded in the entry is kept in step with the file by ReadManifest, Download and Remove.
 */
#include "core/loading/BundleStore.h"

#include <QDir>

#include "baselib/loading/Loader.h"
#include "core/configuration/Config.h"
#include "core/loading/PlatformUtilities.h"
#include "platform/async/Worker.h"
#include "platform/storage/Files.h"
#include "platform/storage/NoRoomException.h"

namespace Orvex::Core::Model::Proxies::Loading::BundleStore {
namespace {

using namespace Vosk::StageLib::Utilities::Loading;
using Configuration::Config;

// Flattens a path into one folder name: "/bikes/a/b" gives "bikes_a_b".
QString FolderNameOf(const QString& aFilePath) {
    return aFilePath.mid(aFilePath.startsWith('/') ? 1 : 0).replace('/', '_');
}

/// Files of other versions go. The folder stays, and so do the files that begin with aHash: another process on the
/// same data folder may be writing this very version, through a temporary file beside it.
void RemoveOtherVersions(const QString& aFolder, const QString& aHash) {
    for (const QFileInfo& entry : QDir(aFolder).entryInfoList(QDir::Files | QDir::Hidden))
        if (!entry.fileName().startsWith(aHash))
            QFile::remove(entry.filePath());
}

/// Null for an entry that would lie outside the store.
AssetFile ReadEntry(const Json& aEntry, const UrlMap& aUrls) {
    AssetFileManifestVO file{.FilePath = GetString(aEntry, "filePath"),
                             .AssetBundleName = GetString(aEntry, "bundleName"),
                             .Model = GetString(aEntry, "model"),
                             .Hash = GetString(aEntry, "hash"),
                             .Type = GetString(aEntry, "type"),
                             .Version = GetInt(aEntry, "version"),
                             .Size = GetInt(aEntry, "size")};
    const QString folderName = FolderNameOf(file.FilePath);
    // Checked before paths are built from the two, as RemoveOtherVersions below deletes files in
    // the folder so named.
    if (!IsPlainFileName(folderName) || !IsPlainFileName(file.Hash)) {
        qWarning() << "Skipping the bundle" << file.AssetBundleName << "whose path or hash is no plain file name";
        return nullptr;
    }
    if (file.Model.isEmpty())
        file.Model = file.AssetBundleName;
    // The key is the path just as the manifest spells it, with any leading slash.
    const auto url = aUrls.find(file.FilePath);
    file.FileURL = url != aUrls.end() ? url->second : JoinPath(Config::GetAssetsPath(), file.FilePath);

    const QString folder = Config::GetCachedAssetsPath() + folderName;
    file.StoredFilePath = JoinPath(folder, file.Hash);
    file.Loaded = QFileInfo(file.StoredFilePath).isFile();
    // The old version goes as soon as the manifest names a new hash, not when the new file
    // arrives, so until the next download the store holds nothing usable for this bundle.
    if (!file.Loaded)
        RemoveOtherVersions(folder, file.Hash);
    return std::make_shared<AssetFileManifestVO>(std::move(file));
}

/// Wide enough for a file that was rebuilt without its manifest, yet a host cannot fill the memory.
qint64 MaxSizeOf(const AssetFileManifestVO& aFile) {
    // An entry of 3 MiB may bring up to 7 MiB, unless the general limit is lower. The doubling is
    // done in 64 bits, as an int would overflow from 1 GiB on. Without a positive size only the
    // general limit holds.
    constexpr qint64 SLACK = 1 << 20;
    return aFile.Size > 0 ? std::min(2LL * aFile.Size + SLACK, Loader::MAX_ASSET_SIZE) : Loader::MAX_ASSET_SIZE;
}

} // namespace

// A JsonError ends the reading, but the entries read before it are still returned.
AssetFiles ReadManifest(const Json& aDocument, const UrlMap& aUrls) {
    AssetFiles files;
    try {
        for (const Json& entry : GetArray(aDocument, "assets"))
            if (GetString(entry, "platform") == PlatformUtilities::GetPlatformName())
                if (AssetFile file = ReadEntry(entry, aUrls))
                    files.push_back(std::move(file));
    } catch (const JsonError& error) {
        qWarning() << "Asset Manifest file corrupt or missing:" << error.what();
    }
    return files;
}

bool HoldsWhole(const AssetFileManifestVO& aFile) {
    const QFileInfo stored(aFile.StoredFilePath);
    // Differences count both ways, so a file that is too long is not whole either.
    return stored.isFile() && std::abs(stored.size() - aFile.Size) < FILE_SIZE_DIFF;
}

bool IsTooShort(const AssetFileManifestVO& aFile, qint64 aLength, int aTolerance) {
    // With a size of 1000 and a tolerance of 10, 990 bytes pass and 989 do not. A longer file
    // passes, as the difference is then negative.
    if (aFile.Size - aLength <= aTolerance)
        return false;
    qWarning() << "File size error: should be:" << aFile.Size << "- is:" << aLength;
    return true;
}

Promise<> Download(const AssetFile& aFile, int aTolerance, ProgressHandler aOnProgress) {
    return Loader::GetAsset(aFile->FileURL, std::move(aOnProgress), MaxSizeOf(*aFile))
        .Then([aFile, aTolerance](const QByteArray& aBytes) {
            if (IsTooShort(*aFile, aBytes.size(), aTolerance))
                throw HttpFailureException(500);
            // The worker gets the path and not the entry, which other code may change meanwhile. A
            // write error comes back as a value, and the next step turns it into an exception.
            return RunOnWorker([path = aFile->StoredFilePath, aBytes]() -> std::optional<QString> {
                if (QString error; !WriteFile(path, aBytes, &error))
                    return error;
                return std::nullopt;
            });
        })
        .Then([aFile](const std::optional<QString>& aWriteError) {
            // A full disk has its own exception type, so that handlers can tell it from other
            // write errors.
            if (aWriteError && IsNoRoomError(*aWriteError))
                throw NoRoomException();
            if (aWriteError)
                throw RequestFailureException("Cannot store the bundle " + aFile->AssetBundleName);
            // Set last, so the entry never counts as stored on the strength of a failed write.
            aFile->Loaded = true;
        });
}

// The entry itself stays in the manifest, so the bundle can be downloaded again.
void Remove(AssetFileManifestVO& aFile) {
    QFile::remove(aFile.StoredFilePath);
    aFile.Loaded = false;
}

} // namespace Orvex::Core::Model::Proxies::Loading::BundleStore
