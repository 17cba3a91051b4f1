/*
 * Follows outgoing data to the point where it leaves and compares it there. Links are checked as
 * strings or in Desktop.Opened, mail as launch arguments, pictures as files, and analytics as
 * lines read back from the service's file. The proxies build on the current bike, market texts and
 * application state, so each test sets these before it asks for a link or sends a note. Analytics
 * pass through an outbox that holds events until its service has started.
 */
#include "tests/model/services/ServicesFixture.h"

#include "core/loading/JSONProxyEvent.h"
#include "model/analytics/AnalyticsOutbox.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/analytics/LogJSONProxyEventsCommand.h"
#include "model/configure/ConfigureProxy.h"
#include "model/links/LinkManager.h"
#include "model/links/LinksProxy.h"
#include "model/sharing/CameraProxy.h"
#include "model/sharing/ShareImageCommands.h"
#include "platform/async/Worker.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <QClipboard>

#include <thread>

// What leaves the application: links, shared pictures and analytics.
namespace Orvex::Testing {
namespace {

using testing::ElementsAre;

using WebLinks = ServicesFixture;

TEST_F(WebLinks, ComeFromTheMarketsTextsWithModelAndCampaign) {
    const auto* links = App().RegisterProxy<LinksProxy>();
    const QString campaign = "utm_source=configurator&utm_medium=app&utm_campaign=";
    LoadTexts({{"LINK_DEALER_FORM", "https://d/find"}, {"LINK_TEST_RIDE", "https://d/?l=en#form"}});
    // The argument true names the menu as the campaign; with false, the campaign follows the
    // application state, as the calls further down show.
    EXPECT_EQ(links->GetFindDealerLink(true), "https://d/find?" + campaign + "Menu");
    EXPECT_EQ(links->GetVideoGalleryLink(), "");

    SelectTern();
    Bikes().Bike()->Model = "Tern & Co";
    Application().SetState(ApplicationState::ConfigureColor);
    // The configured address already has a query and a fragment, so new parameters are joined with
    // "&" and "#form" moves to the end. The ampersand in the model name becomes %26 and cannot
    // start a parameter of its own.
    EXPECT_EQ(links->GetBookLink(), "https://d/?l=en&model=Tern%20%26%20Co&" + campaign + "Configurator#form");
    Application().SetState(ApplicationState::ShopList);
    EXPECT_EQ(links->GetFindDealerLink(false), "https://d/find?" + campaign + "ItemList");

    // A text made of digits is taken as a phone number: it gets the tel scheme and no campaign.
    LoadTexts({{"LINK_DEALER_FORM", "0800123"}});
    EXPECT_EQ(links->GetFindDealerLink(true), "tel://0800123");
}

TEST_F(WebLinks, TheAccountLinkCarriesTheConfiguration) {
    const auto* links = App().RegisterProxy<LinksProxy>();
    const QString page = "https://www.example.com/account/profile?section=bikes&action=";
    // Before a bike is selected the link carries just the action, with no empty configuration
    // parameters.
    EXPECT_EQ(links->GetReserveLink(), page + "MR");

    SelectTern();
    Send(OrvexBikesNotes::ADD_ITEM, "screen");
    Send(OrvexBikesNotes::ADD_ITEM, "rack");
    // The comma separates accessories, so one inside an ID has to be escaped: "rack,1&2" becomes
    // "rack%2C1%262". The total is 10000 + 99.99 for the rack + 120 for the screen = 10219.99.
    Product().GetAccessory("rack")->ID = "rack,1&2";
    Product().GetAccessory("rack")->Price = 99.99f;
    EXPECT_EQ(links->GetSaveLink(),
              page + "MS&locale=en&bike-model=Tern&bike-variant=tern&bike-color-code=red&bike-short-url=&bike-long-url="
                     "&selected-accessories=screen,rack%2C1%262&bike-base-price=10000&bike-total-price=10219.99");
}

TEST_F(WebLinks, TheWebChannelOpensUnlessTheVideoApplicationTakesOver) {
    auto* manager = SceneObject::Create("Links")->AddComponent<Bikes::LinkManager>();
    manager->DoOpenYoutubeAppWrapper("https://app/1", "https://web/1");
    // The pause is the sign that the video application came to the front, so no web address
    // follows the first link.
    Screen::PauseChanged()(true);
    Advance(2);

    // A pause from before the request must not count for it. No further pause comes after the
    // second link, so its web address opens as well.
    Screen::PauseChanged()(true);
    manager->DoOpenYoutubeAppWrapper("https://app/2", "https://web/2");
    Advance(2);
    EXPECT_THAT(Desktop.Opened, ElementsAre("https://app/1", "https://app/2", "https://web/2"));
}

class SharedPicture : public ServicesFixture {
protected:
    /// Hands the picture to the command as the application does, through the command's note.
    template <class Command>
    void Share(Note<QByteArray> aNote, const QByteArray& aPicture) {
        // The command type cannot be deduced and is named by the caller. Registration comes before
        // Send, because the note needs a command to receive it.
        App().RegisterProxy<ShareProxy>();
        App().RegisterProxy<CameraProxy>();
        App().RegisterCommand<Command>(aNote);
        Send(aNote, aPicture);
    }

    static QStringList Photos() { return QDir(Folders::Pictures()).entryList(QDir::Files); }
};

TEST_F(SharedPicture, ReachesItsTargetWithItsText) {
    SelectTern();
    Bikes().Bike()->Model = "Lumetra";
    Share<ShareImageOnTwitterCommand>(OrvexBikesNotes::SHARE_IMAGE_ON_TWITTER, "first");
    EXPECT_THAT(Desktop.Opened, ElementsAre(QUrl::fromLocalFile(ShareProxy::SharedFilePath()).toString()));
    // The model goes to the clipboard as a lower-case hashtag, while the picture itself is opened
    // as a local file.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#lumetra");

    Share<ShareImageByEmailCommand>(OrvexBikesNotes::SHARE_IMAGE_BY_EMAIL, "second");
    // value(0) yields an empty list when nothing was launched, so the check fails instead of
    // reading out of range.
    EXPECT_THAT(Desktop.Launched.value(0),
                testing::IsSupersetOf({ShareProxy::SharedFilePath(), QString("This is the bike for me!")}));
    // Successive shares reuse one path, and the later picture replaces the earlier one.
    EXPECT_EQ(ReadFile(ShareProxy::SharedFilePath()), "second");

    Share<SaveImageToPhotoLibraryCommand>(OrvexBikesNotes::SAVE_IMAGE_TO_PHOTO_LIBRARY, "third");
    EXPECT_EQ(Photos().size(), 1);
    // Of the three shares, the saved photo is the one that raises a dialog.
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0].Title, "Image Saved");
}

TEST_F(SharedPicture, ThatNothingTakesIsReported) {
    // The recorder still lists an address it refuses, which is how the fallback after the failed
    // mail launch can be counted.
    Desktop.Accepts = false;
    Share<ShareImageByEmailCommand>(OrvexBikesNotes::SHARE_IMAGE_BY_EMAIL, "picture");
    EXPECT_EQ(Desktop.Opened.size(), 1) << "The default program stands in for the mail program";

    // A plain file at the folder's path makes saving fail, giving the second dialog after the one
    // for the mail.
    ASSERT_TRUE(WriteFile(Folders::Pictures(), "a file where the folder should be"));
    Share<SaveImageToPhotoLibraryCommand>(OrvexBikesNotes::SAVE_IMAGE_TO_PHOTO_LIBRARY, "picture");
    ASSERT_EQ(Dialogs.size(), 2u);
    EXPECT_EQ(Dialogs[0].Title, "Unknown Error");
    EXPECT_EQ(Dialogs[1].Title, "Save Photos");
}

/// Each recorded event as its name and its parameters.
QStringList Recorded() {
    QStringList events;
    // A file that does not exist yet counts as empty, and the empty piece after the last line
    // break is skipped because it does not parse to an object.
    for (const QByteArray& line : ReadFile(AnalyticsService::FilePath()).value_or("").split('\n'))
        if (const Json event = ParseJsonObject(line); event.is_object())
            events.append(GetString(event, "event") + WriteJson(event["parameters"]));
    return events;
}

TEST(AnalyticsOutbox, NoEventIsLostDoubledOrOvertakenWhileTheServiceStarts) {
    AnalyticsOutbox outbox;
    // This screen view is refused and not kept for later: the expected list below has no entry for
    // it.
    EXPECT_FALSE(outbox.SendScreenView("ENTRY", "App"));
    QStringList expected;
    std::jthread starter;
    for (int i = 0; i < 900; ++i) {
        // The first 300 events are queued before the start; the others are sent while another
        // thread starts the service, so queued and direct events compete. Numbering them by i
        // exposes a lost, doubled or overtaken one.
        if (i == 300)
            starter = std::jthread([&] { outbox.Start(); });
        outbox.Send({"Count", "Step", static_cast<double>(i)});
        expected.append(QString(R"(Count{"Step":%1.0})").arg(i));
    }
    // The file may be read only after the starter has finished, as it could still be writing
    // queued events.
    starter.join();
    EXPECT_EQ(Recorded(), expected);
}

TEST(AnalyticsOutbox, WaitsWithABoundedQueueWhileTheServiceCannotStart) {
    AnalyticsOutbox outbox;
    // A folder at the path of the log file keeps the service from opening it, so Start throws.
    QDir().mkpath(AnalyticsService::FilePath());
    EXPECT_ANY_THROW(outbox.Start());
    // Twice the limit is sent, and Send returns false for each event. The later start hands back
    // exactly MAX_CACHED_EVENTS, so the surplus was discarded.
    for (size_t i = 0; i < 2 * AnalyticsOutbox::MAX_CACHED_EVENTS; ++i)
        ASSERT_FALSE(outbox.Send({"Count", "Step", "text"}));

    QDir().rmdir(AnalyticsService::FilePath());
    EXPECT_EQ(outbox.Start().size(), AnalyticsOutbox::MAX_CACHED_EVENTS);
}

using Analytics = ServicesFixture;

TEST_F(Analytics, ReportsScreensAndShortensTheLoadersMessages) {
    App().RegisterProxy<AnalyticsProxy>();
    App().RegisterCommand<LogJSONProxyEventsCommand>(OrvexCoreNotes::JSONPROXY_LOG_EVENT);
    Send(OrvexCoreNotes::JSONPROXY_LOG_EVENT, Core::Model::Proxies::Loading::JSONProxyEvent{
                                                  "locale-de-DE", "dataError", Host.ApiRoot() + QString(200, 'x')});
    ASSERT_TRUE(StepUntil([] { return !BackgroundWork::IsAnyPending(); }));

    // The state change records CONFIG_OTHER by itself. Once a category is set, the explicit
    // TrackPage reports that category in upper case.
    Application().SetState(ApplicationState::ConfigureCategoryList);
    The<ConfigureProxy>().CurrentAccessoryCategoryID = "luggage";
    AnalyticsProxy::TrackPage(AnalyticsProxy::GetScreenName());
    EXPECT_THAT(Recorded(), ElementsAre(R"(AppLogs_DATAERROR{"locale_de_DE":"api://)" + QString(94, 'x') + "\"}",
                                        R"(screen_view{"screen_name":"CONFIG_OTHER","screen_class":"App"})",
                                        R"(screen_view{"screen_name":"LUGGAGE","screen_class":"App"})"));
}

} // namespace
} // namespace Orvex::Testing
