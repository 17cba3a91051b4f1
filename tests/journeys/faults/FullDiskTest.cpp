/*
 * Runs whole user journeys while storage is full, and checks both the warning shown and what is
 * left on the device. A NoRoomLeft object holds the fault for the length of its block; what
 * follows the block runs with room again. The journeys first put good data in place, then let a
 * write fail, then restart the application with Quit and compare what it reads back with what was
 * noted before the failure.
 */
#include "tests/journeys/support/ConfiguratorJourney.h"
#include "tests/support/NoRoomLeft.h"

#include "core/configuration/Config.h"
#include "core/loading/AssetBundlesProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/media/MediaProxy.h"
#include "model/product/ProductDataProxy.h"
#include "platform/storage/Files.h"

#include <QDirIterator>

namespace Orvex::Testing {
namespace {

using namespace Bikes::Model::Proxies;
using namespace std::chrono_literals;
using Core::Configuration::Config;
using Core::Model::Proxies::Loading::AssetBundlesProxy;

/// Every file below the folder with its contents.
std::map<QString, QByteArray> FilesIn(const QString& aFolder) {
    std::map<QString, QByteArray> files;
    QDirIterator entries(aFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        // A file that cannot be read keeps an entry, so it shows up as changed contents in a
        // comparison of two maps.
        files[path] = ReadFile(path).value_or("unreadable");
    }
    return files;
}

class FullDisk : public ConfiguratorJourney {
protected:
    static constexpr char OTHER_MODEL[] = "Quessar";

    /// The default bike with an accessory, saved as the user's own.
    QStringList SaveABike() {
        OpenBike();
        AddAnAccessory();
        return Get<BikeProxy>().Bike()->Accessories.IDs();
    }

    // Picks an accessory the bike does not have yet, so a second call after SaveABike is a real
    // change with something new to save. A dialog titled Warning stays open for the caller to
    // examine; others are answered with yes.
    void AddAnAccessory() {
        const auto accessories = Get<ProductData::ProductDataProxy>().GetAccessories()->Values();
        const auto& bike = *Get<BikeProxy>().Bike();
        const auto unfitted = std::ranges::find_if(
            accessories, [&](const auto& aAccessory) { return !bike.Accessories.IDs().contains(aAccessory->ID); });
        // Guards the dereference below. A failed assertion leaves this helper only, and the
        // calling test runs on.
        ASSERT_NE(unfitted, accessories.end());
        Send(OrvexBikesNotes::ADD_ITEM, (*unfitted)->ID);
        // A rule may ask first.
        if (Dialog() && Dialog()->Title != "Warning")
            Answer(true);
    }

    static void ExpectTheLowDiskSpaceWarning(const Core::Model::VO::NotificationVO& aDialog) {
        EXPECT_EQ(aDialog.Title, "Warning");
        EXPECT_THAT(aDialog.Body.toStdString(), testing::HasSubstr("disk space"));
        EXPECT_EQ(aDialog.YesText, "OK");
        EXPECT_FALSE(aDialog.showNoText);
    }

    void ExpectTheSavedBikeAfterARestart(const QStringList& aAccessories) {
        Quit();
        OpenBike();
        EXPECT_TRUE(Get<BikeProxy>().IsMyBike());
        EXPECT_EQ(Get<BikeProxy>().Bike()->Accessories.IDs(), aAccessories);
    }
};

TEST_F(FullDisk, ADownloadThatCannotBeStoredIsReportedAndLeavesNothingBehind) {
    const QStringList saved = SaveABike();
    Quit();
    ReachHome();
    // Noted before the download, so the folder can be checked after it fails.
    const QString stored = Get<AssetBundlesProxy>().GetAssetFileByAssetBundleName(OTHER_MODEL)->StoredFilePath;
    Tap("RANGE");
    // A second start may ask for a review.
    if (Dialog())
        Tap("NotificationsPanel > No");
    Tap("CATEGORY-" + CategoryOf(OTHER_MODEL));
    {
        // The warning is awaited inside the block, because room must be lacking until the download
        // has failed.
        const NoRoomLeft full;
        Tap("DOWNLOAD-" + QString(OTHER_MODEL));
        ExpectTheLowDiskSpaceWarning(WaitForDialog());
        Advance(0.5f);
    }
    Screenshot("faults/full-disk-download");
    EXPECT_FALSE(Get<BikeProxy>().FindModel(OTHER_MODEL)->AssetBundleLoaded);
    // Looks at the folder rather than the one path, so a partial file under another name counts
    // too. A folder that was never made also passes.
    EXPECT_TRUE(QFileInfo(stored).dir().isEmpty());
    EXPECT_FALSE(FindShown("DownloadIndicator"));

    Tap("NotificationsPanel > Yes");
    EXPECT_EQ(State(), ApplicationState::RangeSelect) << "OK is no retry";
    Tap("DOWNLOAD-" + QString(OTHER_MODEL));
    WaitFor(ApplicationState::Explore);
    EXPECT_TRUE(Get<BikeProxy>().FindModel(OTHER_MODEL)->AssetBundleLoaded);
    ExpectTheSavedBikeAfterARestart(saved);
}

TEST_F(FullDisk, AChangeThatCannotBeSavedIsReportedAndTheLastSavedBikeStays) {
    const QStringList saved = SaveABike();
    // Listening starts before the change, so the warning is recorded even if it comes up during
    // the call. A rule's question may precede it, hence the last entry is the one examined.
    const auto& dialogs = Listen(OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL);
    {
        const NoRoomLeft full;
        AddAnAccessory();
    }
    ASSERT_FALSE(dialogs.empty());
    ExpectTheLowDiskSpaceWarning(dialogs.back().Body(OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL));
    Advance(0.5f);
    Screenshot("faults/full-disk-save");
    // The list was taken before the second accessory, so equality shows that the unsaved one is
    // gone.
    ExpectTheSavedBikeAfterARestart(saved);
}

TEST_F(FullDisk, AMarketThatCannotBeKeptIsReportedAndNotTaken) {
    ReachHome();
    {
        const NoRoomLeft full;
        Get<LocalizationProxy>().SetMarket("de-DE");
        EXPECT_EQ(WaitForDialog().Title, "Warning");
    }
    Answer(true);
    EXPECT_EQ(Get<LocalizationProxy>().Market(), "en-GB");
    WaitFor(ApplicationState::RangeMenu);

    ChangeMarket("de-DE");
    Quit();
    ReachHome();
    EXPECT_EQ(Get<LocalizationProxy>().Market(), "de-DE");
}

TEST_F(FullDisk, DocumentsThatCannotBeCachedStillServeAndTheOldCopiesStay) {
    const QStringList saved = SaveABike();
    Quit();
    // Taken after Quit, when the application no longer writes.
    const auto cached = FilesIn(Config::GetCachedFilesPath());
    AgeCaches(48h);
    // The empty channel list marks the host's new document: no categories means it was used, some
    // categories mean the old copy was.
    EditDocument("media", [](Json& aMedia) { aMedia["channel"] = Json::array(); });
    {
        const NoRoomLeft full;
        ReachHome();
        EXPECT_TRUE(Get<MediaProxy>().GetMediaCategories().empty()) << "The new document serves";
        // Quitting inside the block keeps the disk full for writes made on the way out as well.
        Quit();
    }
    EXPECT_EQ(FilesIn(Config::GetCachedFilesPath()), cached);

    // With the host gone, only the copies on the device can answer.
    Host.Stop();
    OpenBike();
    EXPECT_FALSE(Get<MediaProxy>().GetMediaCategories().empty()) << "The old copy serves";
    EXPECT_EQ(Get<BikeProxy>().Bike()->Accessories.IDs(), saved);
}

} // namespace
} // namespace Orvex::Testing
