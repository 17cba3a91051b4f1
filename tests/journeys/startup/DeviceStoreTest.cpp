/*
 * Drives the application through several starts against a sample host and checks what stays in its
 * cache directories between them. A start runs until the home menu, then the host or the cached
 * files are changed and the next start shows what was kept. Cached files must be aged before a
 * restart, because fresh ones are used without asking the host. One test runs the real program as
 * a child process over the same cache.
 */
#include "tests/journeys/support/ConfiguratorJourney.h"
#include "tests/support/DieAfter.h"

#include "core/configuration/Config.h"
#include "core/loading/AssetBundlesProxy.h"
#include "core/loading/JSONProxy.h"
#include "model/media/MediaProxy.h"
#include "platform/storage/Files.h"

#include <QProcess>

namespace Orvex::Testing {
namespace {

using namespace Bikes::Model::Proxies;
using namespace Core::Model::Proxies::Loading;
using namespace std::chrono_literals;
using Core::Configuration::Config;

/// What the application keeps on the device from one run to the next.
class DeviceStore : public ConfiguratorJourney {
protected:
    static constexpr char MODEL[] = "Quessar";

    static bool IsOnDevice() { return Get<BikeProxy>().FindModel(MODEL)->AssetBundleLoaded; }
    static QString StoredFile() {
        return Get<AssetBundlesProxy>().GetAssetFileByAssetBundleName(MODEL)->StoredFilePath;
    }

    // Changes the manifest entry of MODEL only, then restarts. The change has to be in place
    // before ReachHome, and without the ageing the manifest stored by the previous start would
    // still count as fresh.
    void RestartWithManifest(const std::function<void(Json&)>& aChangeEntry) {
        EditDocument("assets", [&](Json& aManifest) {
            for (Json& entry : aManifest["assets"])
                if (entry["bundleName"] == MODEL)
                    aChangeEntry(entry);
        });
        AgeCaches(2h);
        ReachHome();
    }
};

TEST_F(DeviceStore, ABundleIsKeptOnlyWhenWholeAndOnlyUntilItsHashChanges) {
    ReachHome();
    // The path is taken before the manifest changes, because the last check is about the old file
    // and StoredFile() would ask the new manifest.
    const QString stored = StoredFile();
    Host.ComeShort("Quessar.glb", 1);
    EXPECT_TRUE(Download(MODEL).IsRejected());
    EXPECT_TRUE(QFileInfo(stored).dir().isEmpty());

    EXPECT_TRUE(Download(MODEL).IsResolved());
    ReachHome();
    EXPECT_TRUE(IsOnDevice());

    RestartWithManifest([](Json& aEntry) { aEntry["hash"] = "newer"; });
    EXPECT_FALSE(IsOnDevice());
    EXPECT_FALSE(QFile::exists(stored));
}

TEST_F(DeviceStore, AHostileManifestCostsItsModelAndNothingElse) {
    const QString neighbour = Config::GetCachedAssetsPath() + "../neighbour";
    ASSERT_TRUE(WriteFile(neighbour, "precious"));
    const std::pair<const char*, const char*> attacks[]{{"filePath", "/.."}, {"hash", "../../neighbour"}};
    // EditDocument begins from the sample file each time, so the second pass changes the hash
    // alone and does not carry the filePath of the first.
    for (const auto& attack : attacks) {
        RestartWithManifest([&](Json& aEntry) { aEntry[attack.first] = attack.second; });
        EXPECT_EQ(Get<BikeProxy>().FindModel(MODEL), nullptr);
        EXPECT_NE(Get<BikeProxy>().FindModel(BikeProxy::DEFAULT_MODEL), nullptr);
        EXPECT_EQ(ReadFile(neighbour), "precious");
    }
}

TEST_F(DeviceStore, KilledWhileWritingItFindsTheOldDocumentAtTheNextStart) {
    ReachHome();
    const size_t channels = Get<MediaProxy>().GetMediaCategories().size();
    Quit();
    const QString copy = JSONProxy::GetCachedPath(Config::GetDataDocument("media"));
    const auto oldDocument = ReadFile(copy);
    AgeCaches(2h);

    // The system kills the real program in the middle of the one file that is larger than it may write.
    constexpr rlim_t LARGEST_FILE = 12 << 20;
    // The padding alone is 12 * 1,048,576 = 12,582,912 bytes, so the document with its other
    // fields is sure to pass the limit.
    EditDocument("media", [](Json& aMedia) { aMedia["padding"] = std::string(LARGEST_FILE, 'x'); });
    QProcess configurator;
    configurator.setChildProcessModifier([] { DieWhenAFileGrowsPast(LARGEST_FILE); });
    Host.ClearRequests();
    configurator.start(ORVEX_CONFIGURATOR, {});
    ASSERT_TRUE(configurator.waitForFinished(120'000));
    // For a process ended by a signal, QProcess gives the signal's number as exit code on Unix.
    // This proves that the write was cut off, and that the program did not end for some other
    // reason.
    ASSERT_EQ(configurator.exitCode(), SIGXFSZ) << configurator.readAllStandardError().toStdString();
    ASSERT_EQ(Host.CountRequests("/media/"), 1);
    EXPECT_EQ(ReadFile(copy), oldDocument);

    Host.Stop();
    ReachHome();
    EXPECT_EQ(Get<MediaProxy>().GetMediaCategories().size(), channels);
}

TEST_F(DeviceStore, StagingIsChosenFromOutsideAndTrustsNoCopy) {
    ReachHome();
    Host.ClearRequests();
    // The first start has left fresh copies, so a request for the range now shows that they were
    // passed over. The variable is set around Launch only, and has to be read before that returns.
    qputenv("ORVEX_STAGING_FEEDS", "1");
    Launch();
    qunsetenv("ORVEX_STAGING_FEEDS");
    WaitFor(ApplicationState::RangeMenu);
    EXPECT_THAT(Host.Requests(), testing::Contains(testing::Truly([](const Sample::ServedRequest& aRequest) {
                    return aRequest.Path.endsWith("/bikes") && aRequest.Query.contains("status=appStaging");
                })));
}

} // namespace
} // namespace Orvex::Testing
