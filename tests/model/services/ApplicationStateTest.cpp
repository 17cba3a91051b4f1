/*
 * Checks which screen follows which: where the back keys lead, when on-boarding steps in, when an
 * AR session is stopped and how the screen may turn. The tests move either with Visit(), which
 * sets states directly, or by sending notifications that run the commands. The fixture records
 * announced states and orientations in order, and most checks compare these lists.
 */
#include "tests/model/services/ServicesFixture.h"

#include "model/configure/ConfigureProxy.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "model/state/ARSession.h"
#include "model/state/BackCommand.h"
#include "model/state/BaseApplicationBehaviour.h"
#include "model/state/SetApplicationStateCommand.h"
#include "model/state/SetMenuStateCommand.h"

namespace Orvex::Testing {
namespace {

using enum Enums::ApplicationState;
using testing::ElementsAre;

class StateMachine : public ServicesFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it provides the facade. The listeners are added
        // after it, so both lists start out empty.
        ServicesFixture::SetUp();
        App().RegisterCommand<SetApplicationStateCommand>(OrvexBikesNotes::SET_APPLICATION_STATE);
        App().RegisterCommand<SetMenuStateCommand>(OrvexBikesNotes::SET_MENU_STATE);
        App().RegisterCommand<BackCommand>(OrvexBikesNotes::BACK_PRESSED);
        App().RegisterCommand<BackCommand>(OrvexBikesNotes::HARD_BACK_PRESSED);
        Listen(OrvexBikesNotes::APPLICATION_STATE_CHANGED,
               [this](const ApplicationState& aState) { States.push_back(aState); });
        Listen(OrvexBikesNotes::SCREEN_ORIENTATION_CHANGED,
               [this](const ScreenOrientation& aSide) { Orientations.push_back(aSide); });
    }

    void Visit(const std::vector<ApplicationState>& aStates) {
        for (const ApplicationState state : aStates)
            Application().SetState(state);
    }

    // On-boarding takes over screens only once this document is loaded, so tests that leave this
    // out see none.
    void OfferOnBoarding() {
        PublishData("onboarding", R"({"onboarding": [{"id": "onboarding1", "videoUrl": "1.mp4"},
                                                     {"id": "onboarding2", "videoUrl": "2.mp4"}]})");
        ASSERT_TRUE(Await(OrvexBikesNotes::ONBOARDING_DATA_LOADED, [&] { The<OnBoardingProxy>().LoadData(); }));
    }

    std::vector<ApplicationState> States;
    std::vector<ScreenOrientation> Orientations;
};

TEST_F(StateMachine, BackLeadsWhereEachScreenSays) {
    SelectTern();
    // Set by hand to a screen other than the one visited before the details. Back from ShopList
    // and ConfigureDetails leads to ConfigureCategoryList, so this value wins over the path taken.
    The<ConfigureProxy>().ConfigureDetailsBaseState = ConfigureCategoryList;
    // Each case gives a path and the state after one press of back. The cases run on one model, so
    // earlier paths remain behind them. From Configure, ShopList and SettingsMenu, back returns to
    // Configure and skips the list in between. In AR the state stays and the menu opens.
    const std::pair<std::vector<ApplicationState>, ApplicationState> cases[]{
        {{Configure}, Explore},
        {{ConfigureColor}, Configure},
        {{ConfigureCategoryList}, Configure},
        {{ShopList, ConfigureDetails}, ConfigureCategoryList},
        {{Explore}, RangeSelect},
        {{Blogs, Models}, RangeSelect},
        {{Explore, ShopList}, Explore},
        {{Configure, ShopList, SettingsMenu}, Configure},
        {{RangeSelect, RangeMenu}, RangeMenu},
        {{Explore, AR}, AR},
    };
    for (const auto& [path, expected] : cases) {
        // The menu is closed before each case, so an open one afterwards comes from this press.
        Application().SetMenu(Enums::MenuState::Close);
        Visit(path);
        Send(OrvexBikesNotes::BACK_PRESSED);
        EXPECT_EQ(Application().State(), expected) << "from " << static_cast<int>(path.back());
        EXPECT_EQ(Application().Menu() == Enums::MenuState::Open, path.back() == AR);
    }
    // The last case left the model in AR. There the hardware key leads out to Explore, while the
    // other back key only opened the menu.
    Send(OrvexBikesNotes::HARD_BACK_PRESSED);
    EXPECT_EQ(Application().State(), Explore);

    // In kiosk mode back from Explore does nothing, where the cases above expect RangeSelect.
    Localization().SetKioskMode(true);
    Send(OrvexBikesNotes::BACK_PRESSED);
    EXPECT_EQ(Application().State(), Explore);
    EXPECT_EQ(Application().Menu(), Enums::MenuState::Close);
}

TEST_F(StateMachine, BackNeverLeadsToBeforeTheFirstScreen) {
    // No state has been set yet, and the press must not announce one.
    Send(OrvexBikesNotes::HARD_BACK_PRESSED);
    OfferOnBoarding();
    // On-boarding takes the place of RangeMenu, and back does not leave it, so it is the only
    // state recorded.
    Visit({RangeMenu});
    Send(OrvexBikesNotes::BACK_PRESSED);
    EXPECT_THAT(States, ElementsAre(OnBoarding));
}

TEST_F(StateMachine, WithoutAccessoriesConfiguringIsChoosingTheColour) {
    // An empty document leaves the bike without accessories.
    Publish(ACCESSORIES, Json::object());
    SelectTern();
    Send(OrvexBikesNotes::SET_APPLICATION_STATE, Configure);
    // The repeated request announces nothing new. Back then leads to Explore, although from
    // ConfigureColor it leads to Configure when there are accessories.
    Send(OrvexBikesNotes::SET_APPLICATION_STATE, Configure);
    Send(OrvexBikesNotes::BACK_PRESSED);
    EXPECT_THAT(States, ElementsAre(RangeMenu, Explore, ConfigureColor, Explore));
}

TEST_F(StateMachine, LeavingStopsASessionThatIsStillStarting) {
    struct StartingSession : ARSession {
        // The session is starting but not started, so a check of IsStarted() alone would miss it
        // and leave it running.
        bool IsStarting() const override { return true; }
        bool IsStarted() const override { return false; }
        Orvex::Camera* Camera() const override { return nullptr; }
        bool IsMarkerFound() const override { return false; }
        void ResetExtendedTracking() override {}
        void ShowUI() override {}
        void HideUI() override {}
    };
    App().RegisterProxy<StartingSession>();
    std::vector<ApplicationState> stoppedIn;
    // The state is noted at the moment of the stop. It must still be AR, which shows that the
    // session is stopped before the next screen is entered.
    App().Observers(OrvexBikesNotes::STOP_AR).Add([&](const auto&) { stoppedIn.push_back(Application().State()); });

    Visit({Explore});
    Send(OrvexBikesNotes::SET_APPLICATION_STATE, AR);
    Send(OrvexBikesNotes::SET_APPLICATION_STATE, ShopList);
    EXPECT_THAT(stoppedIn, ElementsAre(AR));
}

TEST_F(StateMachine, TheShowroomTurnsFreelyItsPanelsKeepTheSideAndMenusStandUpright) {
    using enum ScreenOrientation;
    Visit({Explore, ShopList, Explore});
    // Three visits give two announcements, and neither asks for anything but free rotation. Taking
    // the list out here lets the last check start from an empty one.
    EXPECT_THAT(std::exchange(Orientations, {}), ElementsAre(AutoRotation, AutoRotation));

    Screen::Turn();
    // The side is read after the turn, as Configure is expected to hold the one in use on entry.
    const ScreenOrientation side = Screen::Orientation();
    Visit({Configure});
    // Turning the device now must not matter, since Configure has fixed the side.
    Screen::Turn();
    EXPECT_TRUE(Application().IsLandscapeOrientation());

    Visit({RangeSelect});
    EXPECT_FALSE(Application().IsLandscapeOrientation());
    EXPECT_THAT(Orientations, ElementsAre(side, Portrait));
}

TEST_F(StateMachine, EachOnBoardingTakesOverOnceAndReturnsToItsScreen) {
    OfferOnBoarding();
    Visit({RangeMenu});
    EXPECT_THAT(Orientations, testing::IsEmpty());
    // Once the first on-boarding is saved and left, RangeMenu returns and the next visit to
    // Explore is not interrupted.
    The<OnBoardingProxy>().SaveOnBoarding(OnBoardingProxy::ONBOARDING1);
    Application().ExitOnBoardingStateReset(false);
    Visit({Explore});
    EXPECT_THAT(std::exchange(States, {}), ElementsAre(OnBoarding, RangeMenu, Explore));

    Visit({ShopList});
    Screen::Turn();
    // Coming back to Explore from ShopList does bring on-boarding. It is announced twice before
    // its exit returns to Explore.
    Visit({Explore});
    Screen::Turn();
    EXPECT_TRUE(Application().IsLandscapeOrientation());
    Application().ExitOnBoardingStateReset(false);
    EXPECT_THAT(States, ElementsAre(ShopList, OnBoarding, OnBoarding, Explore));
}

TEST(ApplicationBehaviour, MeasuresTheFrameRateAndPassesOnTheBackKey) {
    auto* behaviour = SceneObject::Create("Application")->AddComponent<Bikes::BaseApplicationBehaviour>();
    int presses = 0;
    behaviour->OnHardBackButtonPressed.Add([&] { ++presses; });
    PressKey(Qt::Key_Escape);
    // Steps of 0.02 seconds make 1 / 0.02 = 50 frames a second.
    Advance(1.2f, 0.02f);
    EXPECT_NEAR(behaviour->GetFPS(), 50, 0.01);
    EXPECT_EQ(presses, 1);
}

} // namespace
} // namespace Orvex::Testing
