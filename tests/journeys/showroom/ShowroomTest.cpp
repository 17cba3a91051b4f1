/*
 * Runs the 3D view with real bikes and judges it by camera pose, visible parts, pixels and notes.
 * Gestures and notes go in as they would from the user and the screens, then time is advanced
 * until the camera or the load has settled. Where a test claims that nothing happens, it starts
 * listening or clears the requests only after the bike is open, so the first load does not count.
 * Tests about loading wait on the busy state instead of a fixed time.
 */
#include "tests/journeys/showroom/ShowroomJourney.h"

#include "core/loading/AssetBundlesProxy.h"
#include "core/notes/OrvexCoreNotes.h"
#include "model/enums/BackgroundColour.h"
#include "model/sharing/ShareImageVO.h"
#include "platform/render/DrawSchedule.h"
#include "platform/storage/Files.h"
#include "showroom/image/SceneImage.h"

namespace Orvex::Testing {
namespace {

using Notes = OrvexBikesNotes;
using Mode = Bikes::View::Enums::InteractionMode;

class Showroom : public ShowroomJourney {
protected:
    static auto& Pose() { return *View().ActiveCameraTransform(); }

    /// The share of the picture that is vivid red.
    static double RedShare(const QImage& aPicture) {
        int red = 0;
        // A pixel counts if its red exceeds its green by more than 100: 200 against 40 does, while
        // white and grey never do, however bright.
        for (int y = 0; y < aPicture.height(); ++y)
            for (int x = 0; x < aPicture.width(); ++x)
                red += qRed(aPicture.pixel(x, y)) > 100 + qGreen(aPicture.pixel(x, y));
        return double(red) / (aPicture.width() * aPicture.height());
    }

    /// Selects a model and returns as soon as its 3D model has begun to load.
    void BeginLoading(const QString& aModel) {
        Send(Notes::SELECT_MODEL, Get<BikeProxy>().FindModel(aModel));
        WaitFor(aModel, [&] { return Get<BikeProxy>().Bike()->Model == aModel; });
        // Without this a load that was already over would let the tests of interrupted loads pass
        // for nothing.
        ASSERT_TRUE(IsBusy());
    }

    void WaitForLoad() {
        WaitFor("the load", [this] { return !IsBusy(); });
    }
};

TEST_F(Showroom, ShowsTheChosenBikeAndHintsAtTurningTheDevice) {
    EnterShowroom(450, 800);
    // Compared as a difference of angles, so that 322 degrees would count as -38.
    EXPECT_NEAR(DeltaAngle(Pose().Yaw(), -38), 0, 0.01);
    EXPECT_TRUE(ShownTexts("RotateDevice").contains("Ctrl+R"));
    EXPECT_GT(RedShare(Screenshot("showroom-portrait")), 0.005);

    PressKey(Qt::Key_R, Qt::ControlModifier);
    WaitFor("the hint to go", [] { return !FindShown("RotateDevice"); });
    ShowWindow(1280, 720);
    Advance(3);
    EXPECT_GT(RedShare(Screenshot("showroom-landscape")), 0.005);

    // With the camera at rest and nothing changed, neither time nor a screenshot may cause the
    // scene to be drawn again.
    const auto drawn = View().SceneTexture()->Revision();
    Advance(1);
    Screenshot("showroom-landscape");
    EXPECT_EQ(View().SceneTexture()->Revision(), drawn);
}

TEST_F(Showroom, AFlickCoastsUntilTouchedPitchSpringsBackAndTheWheelZoomsWithinLimits) {
    EnterShowroom(800, 450);
    Drag({300, 250}, {500, 250}, 0.15f);
    const float atRelease = Pose().Yaw();
    Advance(0.1f);
    EXPECT_GT(std::abs(DeltaAngle(atRelease, Pose().Yaw())), 5);
    Press({400, 250});
    // Two frames after the press, so that the touch has stopped the coasting before the angle is
    // read.
    StepFrames(2);
    const float atTouch = Pose().Yaw();
    Advance(0.3f);
    EXPECT_EQ(Pose().Yaw(), atTouch);

    // Ends at 430, where the finger is then lifted, so the release adds no movement of its own.
    for (float y = 250; y < 440; y += 10) {
        MoveTo({400, y});
        StepFrames();
    }
    const float pulled = Pose().Pitch();
    Release({400, 430});
    Advance(3);
    EXPECT_GT(Pose().Pitch(), pulled + 1);

    std::vector<float> distances;
    // The first turn runs into the near limit and the second must change nothing; the third goes
    // all the way to the far limit, where the fourth must change nothing either.
    for (const int notches : {30, 30, -60, -30}) {
        Wheel({400, 250}, notches);
        Advance(3);
        distances.push_back(Pose().TargetDistance());
    }
    EXPECT_NEAR(distances[0], distances[1], 0.01);
    EXPECT_NEAR(distances[2], distances[3], 0.01);
    EXPECT_GT(distances[2], distances[0] + 1);
}

TEST_F(Showroom, ADoubleTapFliesToAFeatureASwipeToTheNextAndADoubleTapBack) {
    EnterShowroom(960, 540);
    TapAt({700, 330}, 2);
    Advance(1.5f);
    // Kept to show that the swipe below leads to another feature and not merely back to this one.
    const QString first = Get<BikeProxy>().BikeFeature();
    EXPECT_EQ(View().InteractionMode(), Mode::Feature);
    EXPECT_EQ(Scene::FindOfType<Bikes::View::Components::SceneImage>()->VignetteAmount(), 1);

    Drag({850, 330}, {550, 330}, 0.12f);
    Advance(1.5f);
    EXPECT_NE(Get<BikeProxy>().BikeFeature(), first);
    EXPECT_EQ(View().InteractionMode(), Mode::Feature);
    Screenshot("showroom-feature");

    TapAt({700, 330}, 2);
    Advance(1.5f);
    EXPECT_EQ(View().InteractionMode(), Mode::Explore);
}

TEST_F(Showroom, ATechnologyCloseUpDarkensHoldsASecondAndPlays) {
    EnterShowroom(960, 540);
    Get<BikeProxy>().SetIsTechUSPActive(true);
    Send(Notes::SELECT_NEXT_USP_FEATURE);
    Send(Notes::SET_BACKGROUND_COLOUR, Bikes::Model::Enums::BackgroundColour::Black);
    ASSERT_EQ(ShownParts(), QStringList{"Tech_Engine"});
    // The animation waits a second: after 0.9 every node must be exactly where it was, after 1.3
    // some must have moved.
    const auto firstFrame = Placements();
    Advance(0.9f);
    EXPECT_TRUE(Placements() == firstFrame);
    Advance(0.4f);
    EXPECT_FALSE(Placements() == firstFrame);
    // A point near the right edge at half height, where the darkened background shows.
    EXPECT_LT(qGray(Screenshot("showroom-technology").pixel(940, 270)), 60);

    Send(Notes::SELECT_BIKE_USP_FEATURE, QString());
    EXPECT_TRUE(ShownParts().contains("Chassis"));
}

TEST_F(Showroom, AColourAnAccessoryOrAPreviewShowsAtOnceWithNothingLoaded) {
    // Upright, because in landscape the configure panel ends a preview with each change of the bike.
    EnterShowroom(450, 800);
    const auto& loads = Listen(Notes::PREFAB_READY);
    // Opening the bike has fetched its model, which must not count against the changes below.
    Host.ClearRequests();

    // Draws what has changed before the pixels are read, which would otherwise show an earlier
    // state.
    DrawSchedule::Instance().DrawChanged();
    const double red = RedShare(View().SceneTexture()->ReadPixels());
    Send(Notes::SET_COLOR, "glacier-white");
    StepFrames();
    DrawSchedule::Instance().DrawChanged();
    EXPECT_LT(RedShare(View().SceneTexture()->ReadPixels()), red / 4);

    Send(Notes::ADD_ITEM, "OX-MV-401");
    // The accessory takes the place of the standard part, so one appears and the other goes.
    EXPECT_TRUE(ShownParts().contains("SportExhaust"));
    EXPECT_FALSE(ShownParts().contains("Exhaust"));
    Send(Notes::PREVIEW_ITEM, "OX-MV-106");
    // A change of the bike must not end the preview; only clearing it does.
    Send(Notes::BIKE_CHANGED);
    EXPECT_TRUE(ShownParts().contains("TankBag"));
    Send(Notes::CLEAR_PREVIEW);
    EXPECT_FALSE(ShownParts().contains("TankBag"));

    // Leaves time for a load that starts late to show itself.
    Advance(2);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(Host.CountRequests(".glb"), 0);
}

TEST_F(Showroom, DraggingTheConfigurationViewOrbitsUntilATapOrAnotherScreen) {
    EnterShowroom(960, 540);
    const auto& fractions = Listen(Notes::CONFIGURE_EXPLORE_FRACTION_CHANGED);
    const auto& stops = Listen(Notes::CONFIGURE_EXPLORE_STOPPED);
    const auto& shares = Listen(Notes::SHOW_SHARE_DIALOG);
    // The pauses let the camera settle before and after the drag, which is slow enough to turn the
    // view by hand.
    const auto dragIntoOrbit = [] {
        Advance(2);
        Drag({480, 300}, {100, 300}, 0.6f);
        Advance(2);
        EXPECT_TRUE(View().IsConfigureExploreMode());
    };
    GoTo(ApplicationState::ConfigureCategoryList);
    Advance(2);
    Screenshot("showroom-configuration");
    EXPECT_LT(std::abs(Pose().Yaw() - View().DefaultCameraTransform(true, 1)->Yaw()), 90)
        << "The drag would spin the bike";

    dragIntoOrbit();
    TapAt({480, 300});
    Advance(1);
    EXPECT_FALSE(View().IsConfigureExploreMode());
    EXPECT_EQ(stops.size(), 1u);

    dragIntoOrbit();
    GoTo(ApplicationState::Explore);
    Advance(2);
    // Leaving the screen has to end the orbit just as the tap did, with one more note and the
    // fraction back at 0.
    EXPECT_EQ(stops.size(), 2u);
    EXPECT_EQ(fractions.back().Body(Notes::CONFIGURE_EXPLORE_FRACTION_CHANGED), 0);

    GoTo(ApplicationState::ConfigureCategoryList);
    Send(Notes::SHARE);
    EXPECT_TRUE(shares.at(0).Body(Notes::SHOW_SHARE_DIALOG).Viewpoint);
}

TEST_F(Showroom, ABrokenBundleOffersARetryAndShowsThePackedModel) {
    OpenBike();
    const auto file =
        Get<Core::Model::Proxies::Loading::AssetBundlesProxy>().GetAssetFileByAssetBundleName("Morvane-2019");
    const QByteArray sound = *ReadFile(file->StoredFilePath);
    // As long as the sound file, so only the content is wrong and not the size.
    WriteFile(file->StoredFilePath, QByteArray(sound.size(), 'x'));
    // Takes the model away first, so that the change has to load it from the spoiled file.
    Send(Notes::CLEAR_BIKE_INSTANCE);
    Send(Notes::BIKE_CHANGED);

    WaitForDialog();
    WaitForLoad();
    // The packed model stands in while the dialog is still open.
    EXPECT_TRUE(ShownParts().contains("Chassis"));

    // Restored before the answer, because the retry reads the same file.
    WriteFile(file->StoredFilePath, sound);
    Answer(true);
    EXPECT_TRUE(IsBusy());
    WaitForLoad();
    EXPECT_FALSE(Dialog());
    EXPECT_TRUE(ShownParts().contains("Chassis"));
}

TEST_F(Showroom, ALoadGivesWayIsCancelledOrFinishesOutOfSight) {
    // Each bike has been opened once before the races below, and the default one is left on view.
    OpenBike("Pellino");
    OpenBike("Korvath");
    OpenBike();

    BeginLoading("Pellino");
    Advance(0.5f);
    BeginLoading("Korvath");
    WaitForLoad();
    // The later choice wins, even though the earlier load was already under way.
    EXPECT_EQ(Models().BikeInstance()->Name(), "Korvath");
    const size_t korvathParts = Models().BikeInstance()->Children().size();

    BeginLoading("Pellino");
    Send(Notes::CLEAR_BIKE_INSTANCE);
    EXPECT_FALSE(IsBusy());
    // Time enough for a cancelled load to finish, which must not bring its model back.
    Advance(3);
    EXPECT_FALSE(Models().BikeInstance());

    BeginLoading("Korvath");
    GoTo(ApplicationState::RangeMenu);
    ASSERT_TRUE(Models().BikeInstance());
    // The load went on to its end behind the menu: the model has all its parts, yet none of them
    // is drawn.
    EXPECT_EQ(Models().BikeInstance()->Children().size(), korvathParts);
    EXPECT_TRUE(MeshRenderer::Visible().empty());
    GoTo(ApplicationState::Explore);
    EXPECT_TRUE(Scene::Find("Morvane_baseplane")->IsActive());

    const auto& loads = Listen(Notes::PREFAB_READY);
    Get<BikeProxy>().SetModels({});
    Send(Notes::CLEAR_BIKE_INSTANCE);
    Send(Notes::BIKE_CHANGED);
    WaitForLoad();
    // With no models to choose from, the load still ends with a note, but one that carries no
    // model. Without the note the first access would throw.
    EXPECT_FALSE(loads.at(0).Body(Notes::PREFAB_READY));
}

TEST_F(Showroom, AsksForAStoreReviewOnceInAnEvenLaunch) {
    const auto& requests = Listen(Core::Controller::Notes::OrvexCoreNotes::REQUEST_NOTIFICATION);
    // The total after each visit: none in the first, one in the second, and no further one in the
    // fourth, although that launch is even too.
    for (const size_t asked : {0, 1, 1, 1}) {
        ReachHome();
        GoTo(ApplicationState::RangeSelect);
        EXPECT_EQ(requests.size(), asked);
        if (Dialog())
            Answer(true);
    }
    EXPECT_TRUE(Sandbox::HasLogged("requestFlowOperation error 1: StoreNotFound"));
}

} // namespace
} // namespace Orvex::Testing
