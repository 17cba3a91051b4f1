/*
 * Checks how bundles are downloaded, opened, kept on disk and removed through AssetBundlesProxy,
 * against a local host that serves small generated bundles. Add fills the index in _Entries
 * together with the host's files, and a test may then alter an entry so that index and host
 * disagree. LoadManifest publishes the index and waits for the loaded note, so the proxy learns of
 * a changed entry when the index is published again. Download and Open then ask for a bundle and
 * turn the outcome into text, while Stored and PathOf show what is left on disk.
 */
#include "core/loading/AssetBundlesProxy.h"

#include <QSaveFile>
#include <QtEndian>

#include "core/notes/OrvexCoreNotes.h"
#include "platform/render/bundle/AssetBundle.h"
#include "platform/storage/NoRoomException.h"
#include "tests/core/HostedTest.h"
#include "tests/support/DieAfter.h"
#include "tests/support/NoRoomLeft.h"

namespace Orvex::Testing {
namespace {

using namespace Core::Model::Proxies::Loading;
using Bikes::Controller::Notes::OrvexBikesNotes;
using Core::Controller::Notes::OrvexCoreNotes;
using testing::ElementsAre;

constexpr int BUNDLE_SIZE = 4096;

/// A bundle of BUNDLE_SIZE bytes with nothing in it but its name.
QByteArray EmptyBundle(const QString& aName) {
    const Json content{{"asset", {{"version", "2.0"}}}, {"scenes", Json::array({{{"name", aName}}})}};
    // The five words take 20 bytes, so the text after them is declared as 4096 - 20 = 4076 bytes.
    // Padding with spaces makes that true, as JSON allows white space after the value; a name too
    // long for that room would make the header wrong.
    const quint32_le header[] = {quint32_le(0x46546C67), quint32_le(2), quint32_le(BUNDLE_SIZE),
                                 quint32_le(BUNDLE_SIZE - 20), quint32_le(0x4E4F534A)};
    return (QByteArray(reinterpret_cast<const char*>(header), sizeof header) + WriteJson(content))
        .leftJustified(BUNDLE_SIZE, ' ');
}

/// A host whose manifest lists "Bike", which depends on "paint" and "tyres", and "Scooter", which shares "paint".
class Bundles : public HostedTest {
protected:
    Bundles() {
        // Tests publish a changed index at the same address, so a stored copy of the earlier one
        // must not answer for it.
        _Json->SetCachedFilesExpireTime(0);
        Count(OrvexCoreNotes::ASSET_MANIFEST_LOADED, _ManifestsLoaded);
        // "unlisted" gets no entry below, so each request for "Bike" also covers a dependency that
        // the index does not know.
        Add("manifest", "manifest",
            R"({"AssetBundleManifest":{"Bike":["paint","unlisted","tyres"],"Scooter":["paint"]}})");
        for (const char* name : {"Bike", "Scooter", "paint", "tyres"})
            Add(name, "asset", EmptyBundle(name));
    }

    void Add(const QString& aName, const char* aType, const QByteArray& aBytes) {
        Serve("Assets/1/Linux/" + aName, aBytes);
        // The size is taken from the bytes served, so an entry is truthful until a test changes
        // it.
        _Entries[aName.toStdString()] = {{"platform", "Linux"}, {"bundleName", aName}, {"filePath", "Linux/" + aName},
                                         {"hash", "h1"},        {"type", aType},       {"size", aBytes.size()}};
    }

    void LoadManifest() {
        Json assets = Json::array();
        for (const Json& entry : _Entries)
            assets.push_back(entry);
        Serve("Data/1/assets/index.JSON", WriteJson({{"assets", assets}}));
        AwaitManifest([&] { _Bundles->LoadManifests(); });
    }

    void AwaitManifest(const std::function<void()>& aStart) {
        // The count is taken before the start, so a note from an earlier load cannot end the wait.
        // A failed ASSERT_TRUE leaves just this helper; the calling test runs on.
        const int before = _ManifestsLoaded;
        aStart();
        ASSERT_TRUE(StepUntil([&] { return _ManifestsLoaded > before; }));
    }

    /// "stored", or the failure's message.
    QString Download(const QString& aName) {
        const Promise<QString> outcome;
        // The progress callback writes to a member and not to a local, because files of a request
        // that has already failed can still be under way after this method has returned.
        _Bundles->GetAsset(
            aName, [=] { outcome.Resolve("stored"); },
            [=](const Failure& aFailure) { outcome.Resolve(aFailure.Message()); },
            [this](float aShare) { _Progress.push_back(aShare); });
        return Settle(outcome).Value();
    }

    /// The opened bundle's name, or the failure's message.
    QString Open(const QString& aName) {
        const auto bundle = Settle(_Bundles->GetAssetBundle(aName));
        return bundle.IsResolved() ? bundle.Value()->Name() : bundle.Error().Message();
    }

    QStringList Stored() const {
        QStringList names;
        for (const AssetFile& file : _Bundles->GetAssetFiles())
            if (file->Loaded)
                names.append(file->AssetBundleName);
        return names;
    }

    // The folder is named after platform and bundle, the file after the hash. The hash is fixed
    // here, so once an entry moves to "h2" this still names the old file.
    static QString PathOf(const QString& aName) { return Config::GetCachedAssetsPath() + "Linux_" + aName + "/h1"; }

    AssetBundlesProxy* _Bundles = _Facade.RegisterProxy<AssetBundlesProxy>();
    /// By bundle name.
    Json _Entries;
    std::vector<float> _Progress;
    int _ManifestsLoaded = 0;
};

TEST_F(Bundles, AModelIsDownloadedWithItsDependenciesOpenedOfflineAndRemoved) {
    // An entry for another platform counts as absent, though the dependency manifest still names
    // the bundle.
    _Entries["Scooter"]["platform"] = "iOS";
    LoadManifest();
    EXPECT_EQ(Download("Scooter"), "Asset File Manifest not loaded for bundle Scooter");

    EXPECT_EQ(Download("Bike"), "stored");
    EXPECT_THAT(Stored(), ElementsAre("Bike", "paint", "tyres"));
    // Three files make up the request, so each finished one moves the share on by a third.
    EXPECT_THAT(_Progress, testing::IsSupersetOf({1 / 3.0f, 2 / 3.0f, 1.0f}));
    EXPECT_TRUE(std::ranges::is_sorted(_Progress));

    // With the host gone, the bundle and its dependencies must come from disk.
    _Host.Stop();
    EXPECT_EQ(Open("Bike"), "Bike");
    _Bundles->RemoveAsset("Bike");
    EXPECT_TRUE(Stored().isEmpty());
    EXPECT_TRUE(_Dialogs.empty());
}

TEST_F(Bundles, ARequestWaitsForTheManifestAndFetchesOnlyWhatIsMissing) {
    // This request is made before there is a manifest and must outlive ClearManifests, to be
    // answered once the load below is done.
    const auto early = _Bundles->GetAssetBundle("Scooter");
    _Bundles->ClearManifests();
    LoadManifest();
    EXPECT_EQ(Settle(early).Value()->Name(), "Scooter");

    // "Scooter" has already brought "paint", so opening "Bike" may fetch "Bike" and "tyres" but
    // must not ask for "paint" again.
    EXPECT_EQ(Open("Bike"), "Bike");
    EXPECT_EQ(_Host.CountRequests("/paint"), 1);
}

TEST_F(Bundles, AChangedHashRemovesTheOldFile) {
    LoadManifest();
    Download("Scooter");
    _Entries["Scooter"]["hash"] = "h2";
    LoadManifest();
    // "paint" was stored as a dependency of "Scooter" and its own hash has not changed, so it
    // stays.
    EXPECT_THAT(Stored(), ElementsAre("paint"));
    EXPECT_FALSE(QFile::exists(PathOf("Scooter")));
}

TEST_F(Bundles, ReadingTheManifestSparesAWriteOfAnotherProcessOnTheSameStore) {
    // QSaveFile writes to a temporary file in the same folder and renames it on commit. Tidying
    // that removed the temporary file or the folder during the load would make the commit fail.
    // The bundle must count as stored afterwards without another load.
    QSaveFile underWay(PathOf("Bike"));
    QDir().mkpath(QFileInfo(PathOf("Bike")).path());
    ASSERT_TRUE(underWay.open(QIODevice::WriteOnly));
    underWay.write(EmptyBundle("Bike"));
    LoadManifest();
    EXPECT_TRUE(underWay.commit());
    EXPECT_THAT(Stored(), ElementsAre("Bike"));
}

TEST_F(Bundles, AFileHalfWrittenWhenTheProcessDiedIsNotTakenForWhole) {
    LoadManifest();
    const int signal = DieAfter([] {
        // The limit is 2048 bytes for a bundle of 4096, so the write is cut off in the middle.
        // SIGXFSZ, the signal for passing the file size limit, proves that the process died there
        // and not for another reason.
        DieWhenAFileGrowsPast(BUNDLE_SIZE / 2);
        WriteFile(PathOf("Bike"), EmptyBundle("Bike"));
    });
    ASSERT_EQ(signal, SIGXFSZ);

    LoadManifest();
    EXPECT_THAT(Stored(), testing::IsEmpty());
    EXPECT_EQ(Open("Bike"), "Bike");
    EXPECT_THAT(Stored(), ElementsAre("Bike", "paint", "tyres"));
}

TEST_F(Bundles, ADownloadOfTheWrongLengthStoresNothing) {
    // The host serves 4096 bytes, so "Bike" is off by 1025 and "tyres" by 1024. Download lets a
    // difference of 1024 pass and refuses 1025, while Open refuses "tyres" even at 1024.
    _Entries["Bike"]["size"] = BUNDLE_SIZE + 1025;
    _Entries["tyres"]["size"] = BUNDLE_SIZE + 1024;
    // Serve replaces the bytes but leaves the entry at 4096, so the answer is 2097152 bytes long,
    // far beyond what was announced.
    Serve("Assets/1/Linux/Scooter", QByteArray(2 << 20, 'x'));
    LoadManifest();

    EXPECT_EQ(Open("tyres"), "HTTP failure 500");
    EXPECT_EQ(Download("tyres"), "stored");
    EXPECT_EQ(Download("Bike"), "HTTP failure 500");
    EXPECT_EQ(Download("Scooter"), "Request failure");
    EXPECT_FALSE(QFile::exists(PathOf("Bike")));
    EXPECT_FALSE(QFile::exists(PathOf("Scooter")));

    // The files of a failed request go on, but no longer report.
    _Progress.clear();
    // Open reports no progress itself, so a share that arrives while it runs could come only from
    // the downloads above.
    Open("paint");
    EXPECT_TRUE(_Progress.empty());
}

TEST_F(Bundles, AFailedWriteFailsTheDownloadAndAFullDiskSaysSo) {
    LoadManifest();
    // The bundle's folder cannot be created where a plain file has its name, so storing fails
    // although the host answers well.
    WriteFile(QFileInfo(PathOf("paint")).path(), "a file where the folder should be");
    EXPECT_EQ(Download("paint"), "Request failure");
    EXPECT_FALSE(_Bundles->GetAssetFileByAssetBundleName("paint")->Loaded);

    {
        // The disk counts as full until the end of this block. The Open after it must succeed, so
        // the failure may not be remembered.
        const NoRoomLeft full;
        EXPECT_EQ(Download("tyres"), NoRoomException().what());
        EXPECT_EQ(Open("tyres"), NoRoomException().what());
    }
    EXPECT_FALSE(QFile::exists(PathOf("tyres")));
    EXPECT_EQ(Open("tyres"), "tyres");
}

TEST_F(Bundles, ADamagedStoredFileIsDeletedReportedAndFetchedAgain) {
    std::vector<QString> removed;
    std::vector<QString> deleted;
    std::vector<QString> downloaded;
    Record(OrvexCoreNotes::REMOVE_MODEL, removed);
    Record(OrvexBikesNotes::ASSETBUNDLE_DELETED, deleted);
    Record(OrvexBikesNotes::ASSETBUNDLE_DOWNLOADED, downloaded);
    LoadManifest();
    Download("paint");

    // The wrong length is noticed before the bundle is used. That request fails and deletes the
    // file, and the next one fetches it again.
    WriteFile(PathOf("paint"), "short");
    EXPECT_EQ(Open("paint"), "HTTP failure 500");
    EXPECT_THAT(removed, ElementsAre("paint"));
    EXPECT_THAT(deleted, ElementsAre("paint"));
    EXPECT_FALSE(QFile::exists(PathOf("paint")));
    EXPECT_EQ(Open("paint"), "paint");
    // "paint" has been fetched twice by now, yet a single download was announced.
    EXPECT_THAT(downloaded, ElementsAre("paint"));

    // This has the right length, so it passes the length check and fails when it is opened, which
    // gives a different message.
    WriteFile(PathOf("paint"), QByteArray(BUNDLE_SIZE, 'x'));
    EXPECT_EQ(Open("paint"), "Request failure");
    EXPECT_THAT(deleted, ElementsAre("paint", "paint")) << "A file that does not open counts as gone";
    EXPECT_FALSE(QFile::exists(PathOf("paint")));
    EXPECT_EQ(Open("paint"), "paint");
}

TEST_F(Bundles, AHostileManifestTouchesNothingOutsideTheStore) {
    const QString store = Config::GetCachedAssetsPath();
    // The second bystander lies inside the store, in a folder that no entry names, so the load
    // must not sweep away what it does not know.
    const QStringList bystanders{store + "../0/older", store + "Linux_other/h1", store + "../../victim"};
    for (const QString& path : bystanders)
        WriteFile(path, "kept");
    _Entries["Bike"]["filePath"] = "/..";
    _Entries["Scooter"]["filePath"] = "";
    // From the folder "Linux_paint", the first step up reaches the store and the next two leave
    // it, so this hash would lead to the third bystander.
    _Entries["paint"]["hash"] = "../../../victim";
    _Entries["tyres"]["hash"] = "";

    LoadManifest();

    EXPECT_TRUE(_Bundles->GetAssetFiles().empty());
    EXPECT_NE(Download("paint"), "stored");
    _Bundles->RemoveAsset("paint");
    for (const QString& path : bystanders)
        EXPECT_EQ(ReadFile(path), "kept");
}

TEST_F(Bundles, AFailedManifestLetsStartUpGoOnAndOffersARetry) {
    _Host.Fail("/Linux/manifest");
    // The wait inside succeeds only because the loaded note is sent for a failed manifest too.
    LoadManifest();
    EXPECT_TRUE(_Bundles->Loaded());
    EXPECT_EQ(Open("Bike"), "Network failure");
    EXPECT_EQ(Download("Bike"), "Network failure");
    // The failed load makes one dialog; the refused Open and Download add none.
    ASSERT_EQ(_Dialogs.size(), 1u);

    _Host.ClearFaults();
    AwaitManifest(_Dialogs[0].RetryCallback);
    EXPECT_EQ(Open("Bike"), "Bike");
}

TEST_F(Bundles, AnotherManifestBringsItsOwnAddressesAndKeepsWhatCanBeRead) {
    // A size that is no number costs "Scooter" its place, but not the entries beside it.
    _Entries["Scooter"]["size"] = "large";
    const Json assets{_Entries["manifest"], _Entries["Bike"], _Entries["Scooter"], _Entries["paint"]};
    const QString manifest = Serve("review/assets.json", WriteJson({{"assets", assets}}));
    const QString bike = Serve("review/bike", EmptyBundle("Prototype"));

    // The second argument maps a file path to its address. "paint" has an entry but no address
    // here, and "Bike" is the one file that remains. It opens without its dependencies.
    AwaitManifest([&] { _Bundles->LoadManifests(manifest, {{"Linux/Bike", bike}}); });

    EXPECT_EQ(_Bundles->GetAssetFiles().size(), 1u);
    EXPECT_EQ(Open("Bike"), "Bike") << "A bundle goes by its entry, whatever its scene is called";
    EXPECT_EQ(_Host.CountRequests("review/bike"), 1);
}

} // namespace
} // namespace Orvex::Testing
