/*
 * Plays through the way to a bike and the screens around it: the introduction, the ranges,
 * downloads, a bike's film, settings, markets and terms. A test prepares the host, brings the
 * application up, taps elements by name and steps time until the screen has settled. Then it
 * compares the shown texts, the visible screens or the notes that Listen has gathered. Faults set
 * on Host hold until ClearFaults, which is how a test keeps the application in the middle of a
 * load. The last test repeats the tour in German at three window sizes.
 */
#include "tests/journeys/support/ConfiguratorJourney.h"

#include "core/dialogs/DisclaimerVO.h"
#include "model/localization/LanguageUtilities.h"
#include "model/localization/LocalizationProxy.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "platform/async/Worker.h"
#include "platform/device/Screen.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/StoredSettings.h"
#include "screens/browse/onboarding/OnBoardingView.h"
#include "screens/browse/picker/ScrollList.h"
#include "screens/browse/range/RangeSelectView.h"
#include "screens/browse/terms/TermsPanel.h"

namespace Orvex::Testing {
namespace {

using namespace Bikes::Model::Proxies;
using namespace Bikes::View::Components;
using testing::ElementsAre;

class Browsing : public ConfiguratorJourney {
protected:
    // Only a whole text matches, with its exact case, and not a part of a longer one. The text
    // also names the wait.
    void WaitForText(const QString& aText) const {
        WaitFor(aText, [&] { return ShownTexts().contains(aText); });
    }

    /// Lets every fade end first.
    static void Look(const QString& aName) {
        Advance(1.2f);
        Screenshot("browsing/" + aName);
    }

    // The names found are joined in the order of this list, so two screens have to be given in
    // that order too, as in "RangeMenu NotificationsPanel". A screen that is not in the list goes
    // unnoticed.
    static void ExpectOnly(const QString& aScreen) {
        Advance(1.2f);
        QStringList shown;
        for (const char* name : {"RangeMenu", "RangeSelect", "BikeSelect", "SettingsMenu", "OnBoarding", "Blocker",
                                 "LoadingPanel", "ActivityIndicator", "NotificationsPanel"})
            if (FindShown(name))
                shown.append(name);
        EXPECT_EQ(shown.join(' '), aScreen);
    }

    // Needs the home screen, where the RANGE tile is.
    void OpenStreetBikes() {
        Tap("RANGE");
        Tap("CATEGORY-STREET");
        WaitUntilShown("SELECT-Korvath");
    }

    static Settings::ScrollList& Markets() { return *Scene::Find<Settings::ScrollList>("CountryList"); }

    // The entries are found by the text they show and tapped at their place, as their names are
    // not known here. The choice only takes effect with the SelectButton.
    static void SelectMarket(const QString& aName) {
        Advance(0.5f);
        for (TextElement* label : Markets().GetComponentsInChildren<TextElement>())
            if (label->Text() == aName)
                TapAt(CentreOf(*label));
        Advance(0.5f);
        Tap("CountryList > SelectButton");
    }
};

TEST_F(Browsing, TheFirstStartIntroducesTheApplicationAndTheSecondGoesStraightHome) {
    // Holds the media back, so that the loading screen stays long enough to be looked at.
    Host.Stall("/media/");
    LaunchWithSplash();
    WaitUntilShown("LoadingPanel > ProgressLabel");
    Look("01-loading");
    EXPECT_TRUE(ShownTexts("ProgressLabel").join("").endsWith('%'));
    Host.ClearFaults();

    {
        // Lives only in this block, while the introduction plays, and is gone before the test taps
        // on.
        const BackgroundWork playsInRealTime;
        WaitForText("Welcome to Orvex");
        WaitFor(ApplicationState::OnBoarding);
        Look("02-onboarding");
        WaitForText("Choose your bike");
    }
    EXPECT_GT(Host.CountRequests("onboarding1-phone"), 0);
    Tap("SkipButton");
    WaitUntilShown("RANGE");
    Look("03-home");
    EXPECT_THAT(ShownTexts("RangeMenu"),
                ElementsAre("MOTORCYCLES", "ACCESSORIES", "VIDEOS", "STORIES", "FIND A DEALER", "SETTINGS"));
    ExpectOnly("RangeMenu");

    // Listening starts after the first launch, so the single change expected below belongs to the
    // second one: it goes home without passing through the introduction.
    const auto& states = Listen(OrvexBikesNotes::APPLICATION_STATE_CHANGED);
    Launch();
    // The start-up screen's large logo has gone before the home screen's small one comes.
    bool areBothLogosShown = false;
    // Both logos are looked for at each step, as an overlap could be over by the time home is
    // ready. Being shown does not end the wait, since a tile can be visible before it accepts
    // input.
    WaitFor("home", [&] {
        areBothLogosShown |= FindShown("LoadingPanel") && FindShown("RangeMenu > Logo");
        return FindShown("RANGE") && FindShown("RANGE")->AcceptsInput();
    });
    EXPECT_FALSE(areBothLogosShown);
    EXPECT_TRUE(FindShown("RangeMenu > Logo"));
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(State(), ApplicationState::RangeMenu);
}

TEST_F(Browsing, AnIntroductionThatFailsOrIsLeftHoldsNothingUp) {
    // The introduction's files are refused, and the start has to reach home all the same and not
    // offer that introduction again.
    Host.Fail("onboarding1-", 404);
    Launch();
    WaitUntilShown("RANGE");
    EXPECT_GT(Host.CountRequests("onboarding1-"), 0);
    EXPECT_FALSE(Get<OnBoardingProxy>().CanShowOnBoarding(OnBoardingProxy::ONBOARDING1));
    ExpectOnly("RangeMenu");

    GoTo(ApplicationState::SettingsMenu);
    // Now the introduction is left while it is still loading, hence the check that the application
    // is busy before going back.
    Send(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::OnBoarding);
    ASSERT_TRUE(IsBusy());
    Send(OrvexBikesNotes::BACK_PRESSED);
    ExpectOnly("SettingsMenu");
    // A player left on the hidden view could go on with a film that nobody sees.
    EXPECT_EQ(Scene::FindOfType<OnBoardingView>()->GetComponent<VideoPlayer>(), nullptr);
}

TEST_F(Browsing, ABikeIsDownloadedOpenedAndRemoved) {
    ReachHome();
    Tap("RANGE");
    WaitUntilShown("CATEGORY-accessories");
    Look("04-range");
    Tap("CATEGORY-STREET");
    WaitUntilShown("SELECT-Korvath");
    Look("05-bikes");

    // The transfer stops partway, which keeps the progress on the screen for the pictures and for
    // the change of layout below.
    Host.StallHalfway("Ardessa.glb");
    Tap("DOWNLOAD-Ardessa");
    // Only the part before the first space is read, so "42 %" would give 42. No text, or one that
    // is not a number, gives 0 and the wait goes on.
    WaitFor("the ring to fill", [] { return ShownTexts("DownloadText").value(0).section(' ', 0, 0).toInt() > 10; });
    Look("06-download");
    // Changing the layout during a download must not lose its indicator.
    Tap("MultiGridButton");
    WaitUntilShown("Ardessa > DownloadIndicator");
    Look("07-bikes-in-columns");
    Host.ClearFaults();
    // The finished download opens its bike without another tap.
    WaitFor(ApplicationState::Explore);
    Look("08-showroom");
    ExpectOnly("");

    Tap("BackButton");
    Tap("MORE-Ardessa");
    Look("09-options");
    EXPECT_THAT(ShownTexts("BikeSelect > Popup"), ElementsAre("Watch video", "Remove"));
    Tap("Popup > RemoveButton");
    Look("10-remove");
    // Declining keeps the file, so the same bike can be asked about again and then removed with
    // Yes.
    Tap("NotificationsPanel > No");
    Advance(0.5f);
    EXPECT_TRUE(Get<BikeProxy>().FindModel("Ardessa")->AssetBundleLoaded);
    Tap("REMOVE-Ardessa");
    Tap("NotificationsPanel > Yes");
    WaitUntilShown("DOWNLOAD-Ardessa");
    EXPECT_FALSE(Get<BikeProxy>().FindModel("Ardessa")->AssetBundleLoaded);

    Advance(0.5f);
    Tap("BackToCategoryButton");
    ExpectOnly("RangeSelect");
    EXPECT_TRUE(FindShown("CATEGORY-STREET"));
    Tap("BackToRangeButton");
    ExpectOnly("RangeMenu");
}

TEST_F(Browsing, TheShowroomIsIntroducedWhenFirstTurnedOnItsSide) {
    // Written before the launch, so the first introduction counts as seen and only the one for the
    // showroom is left to appear.
    OnBoardingProxy().SaveOnBoarding(OnBoardingProxy::ONBOARDING1);
    Launch();
    WaitFor(ApplicationState::RangeMenu);
    OpenBike();
    Screen::Turn();
    {
        const BackgroundWork playsInRealTime;
        WaitFor(ApplicationState::OnBoarding);
        WaitForText(Get<LocalizationProxy>().GetText("APP_ONBOARDING2_TITLE_2"));
        Look("19-onboarding-landscape");
    }
    Tap("SkipButton");
    ExpectOnly("");
    EXPECT_EQ(State(), ApplicationState::Explore);
    EXPECT_TRUE(FindShown("BackButton"));
}

TEST_F(Browsing, AFinishedDownloadOpensOnlyTheBikeLastChosen) {
    OpenBike("Korvath");
    Tap("BackButton");
    // Korvath has been opened by now, so its own selection is not in this list.
    const auto& selections = Listen(OrvexBikesNotes::SELECT_MODEL);
    Host.StallHalfway("Ardessa.glb");
    Tap("SELECT-Ardessa");
    // A question about another bike, opened and declined during the download, must not change
    // which bike opens at the end.
    Tap("REMOVE-Korvath");
    Tap("NotificationsPanel > No");
    Host.ClearFaults();
    WaitFor(ApplicationState::Explore);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(Get<BikeProxy>().Bike()->Model, "Ardessa");

    Tap("BackButton");
    WaitUntilShown("SELECT-Korvath");
    Tap("BackToCategoryButton");
    Advance(0.5f);
    Tap("CATEGORY-TOURING");
    Host.StallHalfway("Lumetra.glb");
    WaitUntilShown("SELECT-Lumetra");
    Look("20-one-bike");
    Tap("SELECT-Lumetra");
    // The category is left before Lumetra has arrived. The download still completes, but it must
    // not pull the user into the showroom, so the count of selections stays at 1.
    Tap("BackToCategoryButton");
    Host.ClearFaults();
    WaitFor("the download", [] { return Get<BikeProxy>().FindModel("Lumetra")->AssetBundleLoaded; });
    ExpectOnly("RangeSelect");
    EXPECT_EQ(selections.size(), 1u);
}

TEST_F(Browsing, ADownloadIsRetriedUntilTheHostIsBack) {
    ReachHome();
    OpenStreetBikes();
    Host.StallHalfway("Ardessa.glb");
    Tap("DOWNLOAD-Ardessa");
    // The request has to reach the host first, so that the stop hits a transfer under way.
    WaitFor("the transfer", [this] { return Host.CountRequests("Ardessa.glb") > 0; });
    Host.Fail("Ardessa.glb");
    Host.Stop();

    EXPECT_EQ(WaitForDialog().YesText.toUpper(), "RETRY");
    Look("11-retry");
    EXPECT_FALSE(FindShown("DownloadIndicator"));
    // The first question is already open, so the list stays empty until the failed retry asks a
    // second time.
    const auto& dialogs = Listen(OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL);
    Tap("NotificationsPanel > Yes");
    WaitFor("the second question", [&] { return !dialogs.empty(); });

    // The host has to answer again before the second Yes, or that retry would fail like the first.
    Host.ClearFaults();
    Host.Restart();
    Tap("NotificationsPanel > Yes");
    WaitFor(ApplicationState::Explore);
    ExpectOnly("");
}

TEST_F(Browsing, GoingBackWhilePicturesLoadLeavesNothingBehind) {
    ReachHome();
    Host.Stall("cat_");
    Tap("RANGE");
    ASSERT_TRUE(IsBusy());
    Look("12-busy");
    Send(OrvexBikesNotes::BACK_PRESSED);
    // The pictures are let through only after the screen was left, so their late arrival must not
    // bring it back.
    Host.ClearFaults();
    WaitUntilShown("RANGE");
    ExpectOnly("RangeMenu");

    Host.Stall("thumbnail.jpg");
    Tap("RANGE");
    Tap("CATEGORY-STREET");
    ASSERT_TRUE(FindShown("Blocker"));
    Send(OrvexBikesNotes::BACK_PRESSED);
    Host.ClearFaults();
    WaitUntilShown("RANGE");
    // Work in the background has to be finished before the screen is judged, as a late result
    // could still change it.
    WaitFor("the pictures", [] { return !BackgroundWork::IsAnyPending(); });
    ExpectOnly("RangeMenu");

    // Home is left before its picture has come, and entered again while it is still fading out.
    GoTo(ApplicationState::SettingsMenu);
    // Sent and then left straight away, so that home gets no time to finish loading.
    Send(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::RangeMenu);
    GoTo(ApplicationState::SettingsMenu);
    WaitFor("the picture", [] { return !BackgroundWork::IsAnyPending(); });
    ExpectOnly("SettingsMenu");
    GoTo(ApplicationState::RangeMenu);
    WaitUntilShown("RANGE");
    GoTo(ApplicationState::SettingsMenu);
    GoTo(ApplicationState::RangeMenu);
    WaitUntilShown("RANGE");
    ExpectOnly("RangeMenu");
}

TEST_F(Browsing, ABikesFilmPlaysInTheGridsPlaceWhichComesBack) {
    ReachHome();
    OpenStreetBikes();
    const auto& videos = Listen(OrvexBikesNotes::OPEN_VIDEOPLAYER);
    Tap("MORE-Ardessa");
    Tap("VideoButton");
    ASSERT_EQ(videos.size(), 1u);
    // The note carries the name of the film, not an address.
    EXPECT_EQ(videos[0].Body(OrvexBikesNotes::OPEN_VIDEOPLAYER), "ardessa-reveal");
    WaitForFilm("ardessa-reveal");
    LookAtFilm("browsing/21-bike-film");
    EXPECT_FALSE(FindShown("BikeSelect"));
    Tap("VideoPlayer > BackButton");
    WaitUntilShown("SELECT-Ardessa");

    // The player's notes are sent by hand around a change of screen. When the player closes, the
    // grid it had covered must not return on top of home.
    Send(OrvexBikesNotes::VIDEOPLAYER_OPENED);
    GoTo(ApplicationState::RangeMenu);
    Send(OrvexBikesNotes::VIDEOPLAYER_CLOSED);
    ExpectOnly("RangeMenu");
}

TEST_F(Browsing, ATileUnfoldsIntoSubTilesAndFoldsAgain) {
    ReachHome();
    Tap("RANGE");
    WaitUntilShown("CATEGORY-accessories");
    auto& view = *Scene::FindOfType<RangeSelectView>();
    QStringList clicks;
    // Replaces the view's own handler, so a tap is recorded and the screen does not move on.
    view.OnClick = [&](const QString& aName) { clicks.append(aName); };
    const Vector2 place = CentreOf(*FindShown("CATEGORY-TOURING"));

    // The 3 is the sub-tile's count and appears in its label as "LONG HAUL (3)". The picture is
    // borrowed from the fourth menu item, so the menu needs at least four.
    view.ExpandRange("CATEGORY-TOURING", {{"SUB-1", "Long haul", 3, view.MenuItems[3].ImageUrl, {}}});
    Tap("SUB-1");
    Look("13-unfolded");
    EXPECT_THAT(ShownTexts("SUB-1"), ElementsAre("LONG HAUL (3)"));
    EXPECT_GT(CentreOf(*FindShown("CATEGORY-TOURING-expand")).y, place.y);
    Tap("CATEGORY-TOURING-expand");
    WaitFor("the fold", [] { return !FindShown("ExpandView"); });

    // Nothing is tapped here, yet the handler has to hear of the tile as if it were. The list
    // below also shows that folding and unfolding are not reported as clicks.
    view.ShowAndExpand("CATEGORY-STREET", 0.2f, 0.1f);
    Advance(0.4f);
    EXPECT_THAT(clicks, ElementsAre("SUB-1", "CATEGORY-STREET"));
}

TEST_F(Browsing, TextsAndPricesFollowTheMarket) {
    ReachHome();
    EXPECT_TRUE(Bikes::Model::LanguageUtilities::GetFormattedPrice(1500, true).contains("£"));
    Tap("OpenSettings");
    Look("14-settings");
    Tap("LANGUAGE");
    Look("15-markets");
    EXPECT_EQ(Markets().CurrentItem()->Label, "United Kingdom");
    SelectMarket("Deutschland");
    WaitFor(ApplicationState::RangeMenu);
    // No bike is saved in this test, so the market changes without a question.
    EXPECT_FALSE(Dialog());
    WaitForText("LAND UND SPRACHE");
    Tap("SettingsPanel > CloseSettings");
    WaitForText("MOTORRÄDER");
    EXPECT_TRUE(Bikes::Model::LanguageUtilities::GetFormattedPrice(1500, true).contains("€"));
}

TEST_F(Browsing, ChangingTheMarketAsksOnceBeforeSavedBikesGo) {
    OpenBike();
    // The saved bike is what makes the change of market ask.
    Get<BikeProxy>().SaveMyBike(*Get<BikeProxy>().Bike());
    GoTo(ApplicationState::RangeMenu);
    Advance(0.5f);
    Tap("OpenSettings");
    Tap("LANGUAGE");
    // A refused change has to leave three things alone: the list's selection goes back to the old
    // market, the market itself stays, and so does the saved bike.
    const auto expectUnchanged = [] {
        Advance(0.5f);
        EXPECT_EQ(Markets().CurrentItem()->Label, "United Kingdom");
        EXPECT_EQ(Get<LocalizationProxy>().Market(), "en-GB");
        EXPECT_TRUE(Get<BikeProxy>().HasMyBike());
    };
    SelectMarket("Deutschland");
    Look("16-market-question");
    Tap("NotificationsPanel > Close");
    expectUnchanged();
    SelectMarket("Deutschland");
    WaitForDialog();
    Send(OrvexBikesNotes::HIDE_NOTIFICATIONS_PANEL); // What the back key does to a dialog.
    expectUnchanged();

    SelectMarket("Deutschland");
    Tap("NotificationsPanel > Yes");
    WaitFor(ApplicationState::RangeMenu);
    EXPECT_FALSE(Get<BikeProxy>().HasMyBike(BikeProxy::DEFAULT_MODEL));
    // The saved bikes went with the first change, so a second one has nothing to ask about.
    SelectMarket("France");
    EXPECT_FALSE(Dialog());
    EXPECT_EQ(Get<LocalizationProxy>().Market(), "fr-FR");
}

TEST_F(Browsing, LongTermsCanBeReadToTheEndAndOpenAtTheTopAgain) {
    const QString textsFile = "/api/products/v1/en-GB/app-content";
    // Starts from the sample texts and swaps a single entry, so the rest of the application still
    // finds its own.
    Json texts = *ParseJson(*ReadFile(ORVEX_SAMPLE_DIR + textsFile + ".json"));
    Json& entry = texts["copy"]["APP_T&C'S_FULL_T&C'S"];
    const QString page = AsString(entry) + '\n';
    // The whole division plus one makes the text longer than the limit: with a limit of 1000 and a
    // page of 300, 4 copies give 1200 characters. That forces a second body.
    const QString terms = page.repeated(TermsPanel::TEXT_LIMIT / page.size() + 1) + "The end.";
    entry = terms;
    Host.Replace(textsFile, WriteJson(texts));

    ReachHome();
    Tap("OpenSettings");
    Tap("TERMS");
    Look("17-terms");
    ASSERT_TRUE(FindShown("Body2"));
    // The bodies joined again must give the text that was sent, so nothing is lost or doubled
    // where it was split.
    EXPECT_EQ(ShownTexts("TermsPanel > ScrollView").join('\n'), '\n' + terms + "\n\n\n");

    auto& scroller = *qobject_cast<ScrollView*>(FindShown("TermsPanel > ScrollView"));
    // The position runs from 1 at the top to 0 at the end. The bound of 100 drags keeps a list
    // that will not move from looping for ever.
    for (int drags = 0; drags < 100 && scroller.VerticalNormalizedPosition() > 0; ++drags)
        Drag({200, 50}, {200, 600}, 0.1f);
    Look("18-terms-end");
    const Element& end = *FindShown("Body2");
    // A point 10 units inside the edge at minus half the height: a body 200 high gives -90. It has
    // to lie within the visible part of the list.
    EXPECT_TRUE(scroller.ContainsScreenPoint(end.LocalToScreen({0, 10 - end.Height() / 2})));

    Tap("CloseTerms");
    Advance(0.5f);
    Tap("TERMS");
    Advance(0.5f);
    EXPECT_EQ(scroller.VerticalNormalizedPosition(), 1);
}

TEST_F(Browsing, TheDealerLinkIsConfirmedOverTheHomeScreen) {
    ReachHome();
    Tap("DEALER");
    WaitForDialog();
    ExpectOnly("RangeMenu NotificationsPanel");
}

TEST_F(Browsing, TheAccessoriesTileAnnouncesTheCatalogueWithoutLeavingTheRangeState) {
    ReachHome();
    Tap("RANGE");
    // Listening starts once the range is open, so only the tap on the tile is counted.
    const auto& states = Listen(OrvexBikesNotes::APPLICATION_STATE_CHANGED);
    Tap("CATEGORY-accessories");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED), ApplicationState::AccessoriesCatalogue);
    // The note names the catalogue, but the state itself stays RangeSelect. Code that asks for the
    // state on this path gets a different answer from code that reads the note.
    EXPECT_EQ(State(), ApplicationState::RangeSelect);
    EXPECT_FALSE(FindShown("RangeSelect"));
}

TEST_F(Browsing, TheBackButtonShowsOnlyWhereItLeadsSomewhere) {
    const auto isShown = [] {
        Advance(1);
        return FindShown("BackButton") != nullptr;
    };
    ReachHome();
    // The note comes without a feature, and home must not gain a back button from it.
    Send(OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED, nullptr);
    EXPECT_FALSE(isShown());
    OpenBike();
    EXPECT_TRUE(isShown());

    // In a kiosk the showroom is where the way back ends, so the button shows in Configure and is
    // gone again in Explore.
    Get<LocalizationProxy>().SetKioskMode(true);
    GoTo(ApplicationState::Configure);
    EXPECT_TRUE(isShown());
    Tap("BackButton");
    EXPECT_EQ(State(), ApplicationState::Explore);
    EXPECT_FALSE(isShown());
}

// The name becomes part of a test's name and of its pictures' file names, so it has to be unique
// and made of letters and digits.
struct Device {
    const char* Name;
    QSize Size;
};

class BrowsingInGerman : public Browsing, public testing::WithParamInterface<Device> {
protected:
    /// Nothing on view may be cut short, or stand in for a missing text.
    static void Check(const QString& aScreen) {
        // The inner brackets matter: without them the character would be added to the char pointer
        // and move it, instead of being appended to the name.
        Look(GetParam().Name + ('-' + aScreen));
        for (const TextElement* text : Scene::FindAllOfType<TextElement>())
            if (text->isVisible()) {
                EXPECT_FALSE(text->property("truncated").toBool()) << text->Text().toStdString();
                // A text that still begins with "APP_" is a key for which no translation was
                // found.
                EXPECT_FALSE(text->Text() == "N/A" || text->Text().startsWith("APP_")) << text->Name().toStdString();
            }
    }
};

TEST_P(BrowsingInGerman, EveryScreenHolds) {
    // Language and size are set before ReachHome, so that the application comes up with them.
    StoredSettings::SetString(LocalizationProxy::PLAYER_PREFS_LOCALE_KEY, "de-DE");
    WindowSize = GetParam().Size;
    ReachHome();
    WaitForText("MOTORRÄDER");
    // Most of these screens ask for portrait, which a desktop's window manager is free to refuse.
    const auto check = [](const QString& aButton, const QString& aScreen) {
        ASSERT_TRUE(StepUntil([&] { return FindShown(aButton); }));
        Screen::Resize(GetParam().Size.width(), GetParam().Size.height());
        Check(aScreen);
        Tap(aButton);
    };
    check("RANGE", "home");
    check("CATEGORY-STREET", "range");
    check("MultiGridButton", "bikes");
    check("BackToCategoryButton", "columns");
    Advance(0.5f);
    Tap("BackToRangeButton");
    Tap("OpenSettings");
    check("TERMS", "settings");
    check("CloseTerms", "terms");
    Advance(0.5f);
    Tap("LANGUAGE");
    check("SettingsPanel > CloseSettings", "markets");

    const auto text = [](const QString& aPart) {
        return Get<LocalizationProxy>().GetText("APP_CUSTOMISED_PART_DISCLAIMER_" + aPart);
    };
    // The tour does not lead to the disclaimer, so it is opened by its note with the market's own
    // texts.
    Send(OrvexBikesNotes::SHOW_DISCLAIMER_PANEL,
         Core::Model::VO::DisclaimerVO{text("TITLE"), text("INTRO"), text("BODY"), text("CLOSE")});
    check("DisclaimerPanel > Close", "disclaimer");
}

INSTANTIATE_TEST_SUITE_P(Devices, BrowsingInGerman,
                         testing::Values(Device{"phone", {360, 640}}, Device{"tablet", {1600, 2560}},
                                         Device{"landscape", {1280, 720}}),
                         [](const auto& aInfo) { return aInfo.param.Name; });

} // namespace
} // namespace Orvex::Testing
