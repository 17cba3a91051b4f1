/*
 * Exercises the start of the application from splash to home menu under a host that stalls, fails,
 * goes silent or serves unusable documents. The usual course is to set a fault or edit a document,
 * launch, wait for a state or a dialog, and then compare models, recorded notes, host requests and
 * the analytics file. Faults have to be set before the launch that should meet them, and are
 * cleared to let a held start go on. Two tests run the program as a separate process and can judge
 * it only by its log, its picture and the files it writes.
 */
#include "tests/journeys/support/ConfiguratorJourney.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/Program.h"

#include "apps/configurator/ApplicationBehaviour.h"
#include "apps/configurator/startup/DataLoadedCommand.h"
#include "core/configuration/Config.h"
#include "core/loading/AssetBundlesProxy.h"
#include "model/localization/LanguageUtilities.h"
#include "model/localization/LocalizationProxy.h"
#include "model/product/ProductDataProxy.h"
#include "platform/async/Worker.h"
#include "platform/device/AnalyticsService.h"
#include "platform/device/Screen.h"
#include "platform/media/VideoPlayer.h"
#include "platform/mvc/Proxy.h"
#include "platform/storage/Files.h"
#include "platform/ui/Element.h"
#include "showroom/hints/ConfigureExploreFadeComponent.h"

namespace Orvex::Testing {
namespace {

using namespace Bikes::Model::Proxies;
using Bikes::Controller::Commands::DataLoadedCommand;
using Bikes::Model::LanguageUtilities;
using Core::Model::Proxies::Loading::AssetBundlesProxy;
using testing::IsEmpty;

/// How often the analytics file names the event.
int CountLogged(const char* aEvent) {
    // A plain text search: a file that does not exist yet counts as 0, and the count grows over
    // all starts of one test.
    return ReadFile(AnalyticsService::FilePath()).value_or("").count(aEvent);
}

class StartupJourney : public ConfiguratorJourney {
protected:
    /// Launches with the host down, and waits for the dialog that offers to try again.
    void LaunchWithoutTheHost() {
        Host.Stop();
        Launch();
        WaitFor("the markets to fail", [] { return Sandbox::HasLogged("LocalizationProxy: Network failure"); });
        // Loaded() also turns true when the manifest has failed, which is why success is tested
        // with HasDependencyManifest() elsewhere. Waiting for both failures makes sure that the
        // retry finds neither load still under way.
        WaitFor("the manifest to fail", [] { return Get<AssetBundlesProxy>().Loaded(); });
        Advance(1);
        EXPECT_EQ(WaitForDialog().YesText, "RETRY");
    }
};

class Startup : public StartupJourney {
protected:
    // Marks the introduction as seen before any launch, so that these tests arrive at RangeMenu
    // and not at OnBoarding.
    Startup() { SkipOnBoarding(); }

    static QStringList ModelsOnOffer() {
        QStringList names;
        for (const auto& model : Get<BikeProxy>().Models())
            names.append(model->Name);
        return names;
    }

    /// The gate does not wait for a manifest that has failed once, so the home menu alone proves too little.
    void RetryUntilHome() {
        Answer(true);
        WaitFor("the manifest", [] { return Get<AssetBundlesProxy>().HasDependencyManifest(); });
        WaitFor(ApplicationState::RangeMenu);
        EXPECT_THAT(ModelsOnOffer(), testing::Contains(BikeProxy::DEFAULT_MODEL));
        EXPECT_FALSE(Dialog());
    }

    static int ReportedStarts() { return CountLogged("StartupLoadTime"); }
};

// The program itself, as the desktop starts and ends it, on a display of its own.
TEST_F(Startup, TheProgramOpensTheHomeMenuUprightAndStopsCleanly) {
    // The display is declared before the program, so it is destroyed after it and the program
    // never loses its display while it runs.
    const PrivateDisplay display;
    Program configurator("configurator", {}, display.Environment());
    // The home menu of another process cannot be asked for its state, so its entry in the
    // analytics file serves as the sign. An unwritten file reads as empty and the wait goes on.
    ASSERT_TRUE(configurator.WaitUntil([] {
        return ReadFile(AnalyticsService::FilePath()).value_or("").contains(R"("screen_name":"ENTRY")");
    })) << configurator.Log().toStdString();
    EXPECT_EQ(ReportedStarts(), 1);

    // The condition accepts every picture, so the capture depends on nothing but the picture
    // coming to rest. A null picture means it did not.
    const QImage picture = display.CaptureSettled(configurator, [](const QImage&) { return true; });
    ASSERT_FALSE(picture.isNull()) << "the home menu comes to rest";
    SavePicture("configurator/program", picture);
    const QRect window = DrawnPart(picture).Area;
    EXPECT_GT(window.height(), window.width());
    EXPECT_TRUE(configurator.Stop()) << configurator.Log().toStdString();
    // Warnings from a scene carry the name of the QML file followed by a line number, hence the
    // colon in the search text.
    EXPECT_FALSE(configurator.Log().contains(".qml:")) << "no warning from a scene";
    for (const char* trace : {"IDFAAppTrackingiOS", "Screen DPI", "Setting threshold"})
        EXPECT_FALSE(configurator.Log().contains(trace)) << "trace lines wait for the debug logs";
}

// Ended while the activity indicator's spinner turns, the program still has a Qt Quick animation running.
TEST_F(Startup, TheProgramStopsCleanlyWhileItWaitsForTheHost) {
    // Holding back one document keeps the start from completing. The request count then proves
    // that the program has come as far as loading before it is stopped.
    Host.Stall("/media/");
    const PrivateDisplay display;
    Program configurator("configurator", {}, display.Environment());
    ASSERT_TRUE(configurator.WaitUntil([&] { return Host.CountRequests("/media/") > 0; }))
        << configurator.Log().toStdString();
    // Time for the spinner to come up.
    (void)configurator.WaitUntil([] { return false; }, std::chrono::seconds(1));
    EXPECT_TRUE(configurator.Stop()) << configurator.Log().toStdString();
    // Qt begins its warnings about timers started or stopped at the wrong place with this class
    // name.
    EXPECT_FALSE(configurator.Log().contains("QBasicTimer")) << configurator.Log().toStdString();
}

TEST_F(Startup, TheSplashPlaysToItsEndBeforeTheApplicationStarts) {
    const BackgroundWork videoPlaysInRealTime;
    LaunchWithSplash();
    // The player goes away with the splash scene. QPointer turns null then, so the wait below can
    // test it instead of reading a deleted object.
    const QPointer player = Scene::FindOfType<VideoPlayer>();
    bool hasEnded = false;
    // Records the order and not just the event: the flag becomes true only if no
    // ApplicationBehaviour exists at the moment the video ends.
    player->EndReached.Add([&] { hasEnded = !Scene::FindOfType<Bikes::ApplicationBehaviour>(); });
    WaitFor("the middle of the video", [&] { return player && player->CurrentTime() > 1.5; });
    Screenshot("startup/splash");

    WaitFor(ApplicationState::RangeMenu);
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(Scene::Find("LoaderCanvas"), nullptr);
}

TEST_F(Startup, ASplashVideoThatCannotPlayIsPassedOver) {
    LaunchWithSplash();
    // The address is swapped after the splash has loaded, and Prepare() makes the player try it.
    // Reaching the home menu shows that the start does not hang on an end of video that cannot
    // come.
    Scene::FindOfType<VideoPlayer>()->SetUrl("qrc:/Videos/missing.mp4");
    Scene::FindOfType<VideoPlayer>()->Prepare();
    WaitFor(ApplicationState::RangeMenu);
}

TEST_F(Startup, TheGateWaitsForTheLastLoadAndReportsNinths) {
    const auto& progress = Listen(OrvexBikesNotes::DATA_LOAD_PROGRESS);
    // Turns the reported fraction back into a whole number of ninths, for example 0.778 * 9 =
    // 7.002, which rounds to 7. Before the first report it gives 0, as back() on an empty vector
    // is undefined.
    const auto ninths = [&] {
        return progress.empty() ? 0 : RoundToInt(progress.back().Body(OrvexBikesNotes::DATA_LOAD_PROGRESS) * 9);
    };
    Host.Stall("/media/");
    Launch();
    WaitFor("all but the media", [&] { return ninths() == 7; });
    EXPECT_TRUE(IsBusy());
    // Although the range itself has arrived by now, no model may be offered until the gate opens.
    EXPECT_THAT(ModelsOnOffer(), IsEmpty());

    Host.ClearFaults();
    WaitFor(ApplicationState::RangeMenu);
    EXPECT_EQ(progress.back().Body(OrvexBikesNotes::DATA_LOAD_PROGRESS), 1);
    EXPECT_THAT(ModelsOnOffer(), testing::IsSupersetOf({"Morvane-2019", "Lumetra", "Quessar"}));
    EXPECT_EQ(Get<BikeProxy>().FindModel("Quessar")->State(), Bikes::Model::Enums::ModelState::NotLoaded);
    EXPECT_EQ(ReportedStarts(), 1);
}

// Only the first opening of the gate is a start: a load that ends later renews the models, and leaves the user where
// they are.
// The host takes every request and answers none. Qt sends six at a time, and the two that wait still have their whole
// time once they are sent: both reach the host before the others try again.
TEST_F(Startup, EveryDocumentReachesASilentHostBeforeItsTimeRunsOut) {
    Host.Stall("/");
    Launch();
    // A second request for the markets means that the first has run out of time. Each of the other
    // seven documents must have been asked for by that moment, including those that had to queue.
    // The wait gets 30 seconds because a whole timeout has to pass.
    WaitFor(
        "the second attempt at the markets", [this] { return Host.CountRequests("/regions") == 2; }, 30);
    for (const char* path : {"/assets/", "/prefabs/", "/usps/", "/media/", "/onboarding/", "/features/", "/sunset/"})
        EXPECT_GE(Host.CountRequests(path), 1) << path;
}

TEST_F(Startup, AMinuteLongStartIsNotReportedUnlessAPauseHasRestartedTheClock) {
    for (const bool isPaused : {false, true}) {
        // Quitting and ageing make the second pass fetch the media again. With the fresh copy from
        // the first pass the stall would hold nothing back, and the gate would open before the
        // clock is changed.
        Quit();
        AgeCaches(std::chrono::hours(2));
        Host.Stall("/media/");
        const auto& progress = Listen(OrvexBikesNotes::DATA_LOAD_PROGRESS);
        Launch();
        // Seven ninths are about 0.78 and six are about 0.67, so a value above 0.7 means that at
        // least seven have been reported.
        WaitFor("all but the media",
                [&] { return !progress.empty() && progress.back().Body(OrvexBikesNotes::DATA_LOAD_PROGRESS) > 0.7f; });
        // Moves the beginning of the start 60 seconds into the past, which spares the test a real
        // minute. It is done after Launch and before the gate opens, when the duration is still to
        // be taken.
        DataLoadedCommand::StartLoadTime = QDateTime::currentDateTime().addSecs(-60);
        if (isPaused)
            Screen::PauseChanged()(false);
        Host.ClearFaults();
        WaitFor(ApplicationState::RangeMenu);
        // The file is shared by both passes. The long start adds nothing, so the count is 0 after
        // the first pass and 1 after the second; a wrongly reported first pass would make it 2.
        EXPECT_EQ(ReportedStarts(), isPaused ? 1 : 0);
    }

    GoTo(ApplicationState::SettingsMenu);
    // Stands for a load that ends late. It must neither count as another start nor take the user
    // out of the settings.
    Send(OrvexBikesNotes::MEDIA_DATA_LOADED);
    EXPECT_EQ(ReportedStarts(), 1);
    EXPECT_EQ(State(), ApplicationState::SettingsMenu);
}

// Each panel's mediator is registered under a name of its own, so that none replaces another.
TEST_F(Startup, EveryFadingPanelFollowsTheConfigurationOrbit) {
    ReachHome();
    const auto panels = Scene::FindAllOfType<Bikes::View::Components::ViewController::ConfigureExploreFadeComponent>();
    // With a single panel the test could not show that one mediator replaced another.
    ASSERT_GE(panels.size(), 2u);
    Send(OrvexBikesNotes::CONFIGURE_EXPLORE_FRACTION_CHANGED, 0.5f);
    // Half the fraction must dim each panel. One whose mediator had been replaced would not hear
    // the note and would stay at full alpha.
    for (const auto* panel : panels)
        EXPECT_LT(panel->GetComponent<Element>()->Alpha(), 1) << panel->Name().toStdString();
    Send(OrvexBikesNotes::CONFIGURE_EXPLORE_FRACTION_CHANGED, 0.0f);
    EXPECT_EQ(Bikes::ApplicationFacade::GetInstance().RetrieveProxy<Proxy>("CameraDataProxy"), nullptr);
}

TEST_F(Startup, OnlyVariantsThatCanBeShownAreOnOffer) {
    // Three entries are spoiled in different ways: Lumetra gets years that are no number, Quessar
    // points to another bundle name, and the Morvane entry loses its first variant. The first two
    // models must vanish, while the third stays with the variants it has left.
    EditDocument("prefabs", [](Json& aMapping) {
        for (Json& entry : aMapping["prefabs"]) {
            if (entry["assetbundle"] == "Lumetra")
                entry["years"] = {"next year"};
            else if (entry["assetbundle"] == "Quessar")
                entry["assetbundle"] = "Unpublished";
            else if (entry["variants"][0] == "morvane")
                entry["variants"].erase(0);
        }
    });
    ReachHome();
    EXPECT_THAT(ModelsOnOffer(), testing::Each(testing::Not(testing::AnyOf("Lumetra", "Quessar"))));
    const auto morvane = Get<BikeProxy>().FindModel("Morvane-2019");
    EXPECT_THAT(morvane->ValidVariantIds, testing::ElementsAre("morvane-s", "morvane-r"));
    // Two variants are joined by one slash. A second slash would mean that the removed variant
    // still shows in the text.
    EXPECT_EQ(morvane->VariantsStr.count('/'), 1);
    EXPECT_FALSE(Dialog());
}

TEST_F(Startup, ARestartWithinTheHourAsksForNoDocument) {
    const auto documentRequests = [&] { return Host.CountRequests("/api/") + Host.CountRequests("/Data/"); };
    const auto& notices = Listen(OrvexBikesNotes::SETTINGS_DATA_LOADED);
    ReachHome();
    // The notice may come after the home menu. Without this wait its request could be missing from
    // firstStart, and both comparisons below would be off.
    WaitFor("the service notice", [&] { return !notices.empty(); });
    const int firstStart = documentRequests();

    ReachHome();
    EXPECT_EQ(documentRequests(), firstStart);

    AgeCaches(std::chrono::hours(2));
    ReachHome();
    // The host's counts run on across starts. If the first start made 10 requests, the second adds
    // none and the third must bring the total to exactly 20.
    WaitFor("every document anew", [&] { return documentRequests() == 2 * firstStart; });
}

TEST_F(Startup, WithOldCachesAndNoHostItWarnsOnceAndWorks) {
    // Fills the caches and stores the bike's bundle while the host is still up, as the bike has to
    // open again later without it.
    OpenBike();
    AgeCaches(std::chrono::hours(48));
    Host.Stop();

    const auto& dialogs = Listen(OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL);
    Launch();
    // The warning offers a single answer, unlike a question with yes and no. Old copies are good
    // enough to go on with, so no retry is needed.
    EXPECT_FALSE(WaitForDialog().showNoText);
    Answer(true);
    WaitFor(ApplicationState::RangeMenu);
    OpenBike();
    EXPECT_EQ(dialogs.size(), 2u) << "The warning, and the second launch's request for a review";
}

TEST_F(Startup, WithEmptyCachesAndNoHostOneRetryIsEnoughOnceTheHostIsUp) {
    LaunchWithoutTheHost();
    // The activity indicator stays up behind the dialog, since nothing has been loaded yet.
    EXPECT_TRUE(IsBusy());
    Screenshot("startup/no-network");

    Host.Restart();
    RetryUntilHome();
    OpenBike();
}

// A new device, which has not seen the introduction.
class FirstStart : public StartupJourney {};

// The retried manifest comes after the range, so that the gate is complete twice. The introduction comes with the
// host's document, which a RETRY fetches in place of the copy that stood in.
TEST_F(FirstStart, AfterARetryTheIntroductionPlaysAndTheStartIsReportedOnce) {
    LaunchWithoutTheHost();

    Host.Restart();
    // Holds the retried manifest back until the introduction is already on view, which is the
    // moment the second completion of the gate could disturb it.
    Host.Stall("/assets/");
    const auto& states = Listen(OrvexBikesNotes::APPLICATION_STATE_CHANGED);
    Answer(true);
    {
        // Lives for this block only, so the introduction plays on in real time during the waits
        // and the picture is taken after they are over.
        const BackgroundWork playsInRealTime;
        WaitFor(ApplicationState::OnBoarding);
        Host.ClearFaults();
        WaitFor("the manifest", [] { return Get<AssetBundlesProxy>().HasDependencyManifest(); });
        WaitFor("the introduction to go on", [] { return ShownTexts().contains("Choose your bike"); });
    }
    Screenshot("startup/introduction-after-retry");
    EXPECT_EQ(State(), ApplicationState::OnBoarding);
    // The one change is the step to OnBoarding. A second entry would mean that the late manifest
    // had moved the application or started the introduction anew.
    EXPECT_EQ(states.size(), 1u);
    // The film's request shows that the introduction came from the host's document and not from
    // the packed copy.
    EXPECT_GT(Host.CountRequests("onboarding1-phone"), 0);
    EXPECT_EQ(CountLogged("StartupLoadTime"), 1);
    EXPECT_EQ(CountLogged("OnBoardingSkip"), 0);
}

// A document that its reader cannot use is passed over for the copy packed into the application, where there is one.
TEST_F(Startup, AnUnusableDocumentGivesWayToThePackedCopyOrToADialogWhoseRetryRecovers) {
    struct Fault {
        const char* Path;
        const char* Document;
        // Decides what the fault may lead to: true means the home menu without any dialog, false
        // means a dialog that offers a retry.
        bool IsPacked;
    };
    // Each document is well-formed JSON with a wrong type or a missing field, such as a number for
    // the locale. So it is the reader of the content that must refuse it, not the parser.
    const Fault faults[]{
        {"/regions", R"({"regions": [{"locale": 44}]})", false},
        {"/regions", "{}", false},
        {"/en-GB/bikes", R"({"range": [{"id": "STREET"}]})", false},
        {"/app-content", R"({"copy": ["text"]})", false},
        {"/en-GB/bikes", R"({"categories": [{"bikes": "none"}]})", false},
        {"/assets/", R"({"assets": {"platform": []}})", false},
        {"/prefabs/", R"({"prefabs": [{"lineup": "yes"}]})", true},
        {"/usps/", R"({"usps": [{"xpos": "left"}]})", true},
        {"/media/", R"({"channel": [7]})", true},
        {"/onboarding/", R"({"onboarding": [{"videoUrl": "v", "content": [{"start": "now"}]}]})", true},
        {"/features/", R"({"features": true})", true},
        {"/sunset/", R"({"sunset": "soon"})", true},
    };
    for (const auto& [path, document, isPacked] : faults) {
        SCOPED_TRACE(path);
        Quit();
        // The copies stored by the previous pass are deleted, or they could stand in for the
        // unusable document and hide the outcome.
        QDir(Core::Configuration::Config::GetCachedFilesPath()).removeRecursively();
        Host.Replace(path, document);
        Launch();
        if (isPacked) {
            WaitFor(ApplicationState::RangeMenu);
            // The home menu alone is not enough, as a dialog might follow it. Two more seconds are
            // stepped through, and the title is read only if one did appear.
            EXPECT_FALSE(StepUntil([this] { return Dialog().has_value(); }, 2)) << Dialog()->Title.toStdString();
            EXPECT_THAT(ModelsOnOffer(), testing::Contains(BikeProxy::DEFAULT_MODEL));
        } else {
            EXPECT_EQ(WaitForDialog().YesText.toUpper(), "RETRY");
            // The host must serve the proper document again before the answer is given, since the
            // retry asks for it at once.
            Host.ClearFaults();
            RetryUntilHome();
        }
        Host.ClearFaults();
    }
}

TEST_F(Startup, EachMarketHasItsTextsAndPricesAndIsRemembered) {
    struct Market {
        QString Code;
        QString Yes;
        QString Price;
    };
    // The prices show 1234 in each market's own format. French groups with a narrow no-break space
    // (U+202F), and French and German put a no-break space (U+00A0) before the euro sign; ordinary
    // spaces would not match. The last row is also the market expected after the restart, so a new
    // row at the end changes that check.
    const Market markets[]{
        {"en-GB", "Yes", "£1,234.00"}, {"en", "Yes", "€1,234.00"},         {"fr-FR", "Oui", "1\u202f234,00\u00a0€"},
        {"ch", "Ja", "1,234.- CHF"},   {"de-DE", "Ja", "1.234,00\u00a0€"},
    };
    ReachHome();
    for (const Market& market : markets) {
        // Needed in each pass, because a change of market ends at the home menu.
        GoTo(ApplicationState::SettingsMenu);
        ChangeMarket(market.Code);
        EXPECT_EQ(LanguageUtilities::GetText("APP_NOTIFICATIONS_YES"), market.Yes);
        EXPECT_EQ(LanguageUtilities::GetFormattedPrice(1234, true), market.Price);
        EXPECT_THAT(ModelsOnOffer(), testing::Contains(BikeProxy::DEFAULT_MODEL));
    }
    ReachHome();
    EXPECT_EQ(Get<LocalizationProxy>().Market(), "de-DE");
}

TEST_F(Startup, AConfiguredBikeSurvivesARestart) {
    OpenBike();
    const auto bike = Get<BikeProxy>().Bike();
    for (const auto& accessory :
         Get<ProductData::ProductDataProxy>().GetAccessories()->Values() | std::views::take(3)) {
        Send(OrvexBikesNotes::ADD_ITEM, accessory->ID);
        // Adding an accessory may bring up a question. Left open, it would keep the item from
        // being settled before the next one is sent.
        if (Dialog())
            Answer(true);
    }
    // Guards the last comparison, which two empty lists would pass as well.
    ASSERT_FALSE(bike->Accessories.empty());

    // OpenBike launches only when no application is running, so without Quit it would go on in the
    // same run and test no restart.
    Quit();
    OpenBike();
    EXPECT_EQ(Get<BikeProxy>().Bike()->Accessories.IDs(), bike->Accessories.IDs());
}

TEST_F(Startup, ANoticeThatArrivesAfterTheHomeMenuIsStillShown) {
    EditDocument("sunset", [](Json& aNotice) { aNotice["sunset"]["enabled"] = true; });
    // The request for the notice is answered with 503, Service Unavailable, at first. The start
    // must not wait for it, and the dialog can only come from a later attempt after the home menu.
    Host.Fail("/sunset/", 503, 2);
    ReachHome();
    EXPECT_EQ(WaitForDialog().Title, "Important update");
}

TEST_F(Startup, EveryNewScreenSizeIsAnnouncedOnce) {
    const auto& orientations = Listen(OrvexBikesNotes::SCREEN_ORIENTATION_CHANGED);
    // Without the markets the start stays where it is, so the only thing that changes in these
    // frames is the screen.
    Host.Stall("/regions");
    Launch();
    StepFrames(5);
    EXPECT_EQ(orientations.size(), 1u);

    Screen::Resize(500, 800);
    StepFrames(5);
    // Five frames after the resize have added one entry, not five. The assertion also protects the
    // access to index 1 below.
    ASSERT_EQ(orientations.size(), 2u);
    EXPECT_EQ(orientations[1].Body(OrvexBikesNotes::SCREEN_ORIENTATION_CHANGED), ScreenOrientation::Portrait);
}

} // namespace
} // namespace Orvex::Testing
