/*
 * Steers the orbit, configuration and feature cameras with simulated mouse input and checks the
 * pose each controller ends up with. The controller fixtures build on CameraRig, so pixel
 * positions refer to its 800 by 450 window. Where the frames between events matter, a test invokes
 * the events of InputController directly. Simulated time then lets coasting, springs and zooming
 * run before the pose is read again.
 */
#include "tests/showroom/CameraRig.h"

#include "showroom/cameras/configuration/ConfigurationCameraController.h"
#include "showroom/cameras/feature/FeatureCameraController.h"
#include "showroom/cameras/orbit/OrbitCameraController.h"
#include "showroom/cameras/orbit/PitchLimit.h"

using namespace Orvex;
using namespace Orvex::Testing;
using namespace Orvex::Bikes::View::Components::Cameras;

using OrbitCamera = CameraRig<OrbitCameraController>;

TEST(PitchLimit, IsSoftAtBothEndsAndCanBeUndone) {
    EXPECT_EQ(PitchLimit::Limit(40), 40);
    EXPECT_EQ(PitchLimit::Limit(-5), -2.5f);
    EXPECT_EQ(PitchLimit::Limit(500), 90);
    // Repeat first brings the limited pitch into the range from 0 to 360, so a value such as -2.5
    // arrives as 357.5 and Inverse has to take it for a negative pitch.
    for (const float raw : {-60.0f, -1.0f, 30.0f, 80.0f, 105.0f})
        EXPECT_NEAR(PitchLimit::Inverse(Repeat(PitchLimit::Limit(raw), 360)), raw, 0.02f);
    EXPECT_TRUE(std::isfinite(PitchLimit::Inverse(-5)));
}

TEST_F(OrbitCamera, AFlickCoastsUntilATouchStopsIt) {
    QStringList gestures;
    Steering->OnGesture.Add([&](const MonoTouchEventArgs&, const QString& aType) { gestures << aType; });
    Drag({200, 200}, {400, 200});
    const float released = Pose().Yaw();
    EXPECT_NEAR(DeltaAngle(-38, released), 105, 15);
    Advance(0.1f);
    EXPECT_GT(Pose().Yaw(), released + 10);

    // The press alone has to end the coasting. As nothing moves before the release, it adds no
    // second endRotate to the list.
    Press({200, 200});
    const float stopped = Pose().Yaw();
    Release({200, 200});
    Advance(1);
    EXPECT_EQ(Pose().Yaw(), stopped);
    EXPECT_EQ(gestures, QStringList("endRotate"));
}

TEST_F(OrbitCamera, PitchStopsAtTheTopAndSpringsBackFromBelow) {
    Pull({400, 440}, {400, 10});
    EXPECT_NEAR(Pose().Pitch(), 89, 1);
    Release({400, 10});

    // Pulled back down, the pitch passes 0 but gives only a few degrees. The press during the
    // spring-back holds it there for a whole second, and the next release lets it finish.
    Pull({400, 10}, {400, 440});
    EXPECT_THAT(Pose().Pitch(), testing::AllOf(testing::Gt(-5), testing::Lt(-2)));
    Release({400, 440});
    Advance(0.1f);
    Press({400, 440});
    Advance(1);
    EXPECT_LT(Pose().Pitch(), -1);
    Release({400, 440});
    Advance(0.6f);
    EXPECT_NEAR(Pose().Pitch(), 0, 1e-3f);
    EXPECT_NEAR(Pose().Yaw(), 322, 1e-3f);
}

TEST_F(OrbitCamera, AnAbortedDragCoastsButIsNoGesture) {
    Steering->OnGesture.Add([](auto&&...) { ADD_FAILURE(); });
    Pull({200, 200}, {400, 200}, 0);
    const float aborted = Pose().Yaw();
    InputController::Instance().SetMouseUsedByStageGUI();
    Release({400, 200});
    Advance(1);
    EXPECT_GT(Pose().Yaw(), aborted + 10);
}

TEST_F(OrbitCamera, TheWheelZoomsBetweenTheLimits) {
    const auto zoom = [&](int aNotches) {
        Wheel({400, 200}, aNotches);
        Advance(2);
        return Pose().TargetDistance();
    };
    EXPECT_NEAR(zoom(1), 3.7f, 0.15f);
    EXPECT_NEAR(zoom(60), 1.66f, 0.01f);
    // The far limit depends on the field of view: half of 35 degrees is 17.5, and 1.375 /
    // tan(17.5) is about 4.36, a little beyond the starting distance of 4.
    EXPECT_NEAR(zoom(-200), 1.375f / std::tan(glm::radians(17.5f)), 0.01f);
}

TEST_F(OrbitCamera, IgnoresBlockedDragsAndDropsThoseItLoses) {
    LoadQml("import Orvex.Showroom\nElement { width: 300; height: 450; CameraUIBlockerComponent {} }");
    int passedOn = 0;
    InputController::Instance().BeginDrag.Add(
        this, [&](MonoTouchEventArgs&) { ++passedOn; }, -1);
    const CameraTransform before = Pose();
    // The blocker covers the left 300 pixels. A drag that starts on it at x = 100 stays ignored
    // even after it has moved off to x = 500.
    Drag({100, 200}, {500, 200});
    Wheel({100, 200}, 3);
    Advance(1);
    EXPECT_TRUE(Pose() == before);

    Pull({400, 200}, {500, 200}, 0);
    Steering->SetCameraTransform(std::make_shared<CameraTransform>(before));
    MoveTo({600, 200});
    Release({600, 200});
    Steering->Disable();
    Drag({400, 200}, {600, 200});
    EXPECT_TRUE(Pose() == before);
    EXPECT_EQ(passedOn, 2);
}

TEST_F(OrbitCamera, AFlickWithinOneFrameStillTurns) {
    InputController& input = InputController::Instance();
    // No frame passes between the three events, so the 100 pixels have to be kept for the next
    // frame and not be lost when the drag ends.
    input.BeginDrag.Invoke({});
    input.Drag.Invoke({.Delta = {100, 0}});
    input.EndDrag.Invoke({});
    Advance(1);
    EXPECT_GT(DeltaAngle(-38, Pose().Yaw()), 20);
}

TEST_F(OrbitCamera, SurvivesFramesInWhichNoTimePasses) {
    InputController& input = InputController::Instance();
    input.BeginDrag.Invoke({});
    input.BeginPinch.Invoke({});
    // Each round ends with a frame of zero seconds, in which a speed taken as distance over time
    // would be 5 / 0 or 0 / 0. The pose setters log "Invalid value" for a result that is not a
    // number, and the last line looks for that.
    for (int frame = 0; frame < 3; ++frame, StepFrames(1, 0)) {
        input.Drag.Invoke({.Delta = {5, 0}});
        input.Drag.Invoke({.Delta = {0, 0}});
        input.Pinch.Invoke({.Delta = 3});
    }
    StepFrames();
    input.EndDrag.Invoke({});
    input.EndPinch.Invoke({});
    Advance(2);
    EXPECT_GT(DeltaAngle(-38, Pose().Yaw()), 1);
    EXPECT_FALSE(Sandbox::HasLogged("Invalid value"));
}

namespace {

class ConfigurationCamera : public CameraRig<ConfigurationCameraController> {
protected:
    void SetUp() override {
        CameraRig::SetUp();
        Steering->SetReferenceOrbitTransform(LookingAtTheBike(-38, 3, 4));
        ShowFixedView();
    }

    void ShowFixedView() {
        Steering->SetCameraTransform(LookingAtTheBike(10, 5, 6));
        StepFrames();
    }
};

} // namespace

TEST_F(ConfigurationCamera, ReleaseSnapsToTheFixedViewOrToTheOrbit) {
    // After a rest the position decides: 170 * 14 / 15 / 400 is 0.40 and falls back, while 260
    // gives 0.61 and goes on to the orbit. 130 reaches only 0.30 but is released while moving, and
    // 300 reaches 0.70 but is aborted. The factor 14 / 15 is there because the first of Pull's
    // fifteen steps does not count.
    const struct {
        float Pixels, Rest;
        bool IsAborted;
        float Snap;
    } cases[] = {{170, 0.5f, false, 0}, {260, 0.5f, false, 1}, {130, 0, false, 1}, {300, 0.5f, true, 0}};
    for (const auto& [pixels, rest, isAborted, snap] : cases) {
        ShowFixedView();
        Pull({700, 200}, {700 - pixels, 200}, rest);
        EXPECT_NEAR(Steering->OrbitAmount(), pixels * 14 / 15 / 400, 0.01f);
        if (isAborted)
            InputController::Instance().SetMouseUsedByStageGUI();
        Release({700 - pixels, 200});
        Advance(0.6f);
        EXPECT_EQ(Steering->OrbitAmount(), snap) << pixels;
        EXPECT_NEAR(Pose().TargetDistance(), snap == 1 ? 4 : 6, 1e-3f);
    }
}

TEST_F(ConfigurationCamera, TheFixedViewOnlyGivesOnARubberBand) {
    const CameraTransform fixed = Pose();
    Wheel({400, 200}, 3);
    Pull({400, 10}, {400, 440});
    EXPECT_EQ(Pose().Angles(), fixed.Angles());
    EXPECT_THAT(fixed.Target().y - Pose().Target().y, testing::AllOf(testing::Gt(0.2f), testing::Lt(6 / 8.0f)));
    Release({400, 440});
    Advance(0.55f);
    EXPECT_TRUE(Pose() == fixed);
}

TEST_F(ConfigurationCamera, FullOrbitStaysAndZoomsUntilANewPose) {
    float lastAnnounced = -1;
    Steering->OrbitAmountChanged.Add([&] { lastAnnounced = Steering->OrbitAmount(); });
    // 500 * 14 / 15 / 400 is about 1.17 and so past the full amount of 1. From there, dragging
    // back to the start no longer reduces it.
    Pull({750, 200}, {250, 200});
    MoveTo({750, 200});
    Release({750, 200});
    Advance(2);
    Wheel({400, 200}, 2);
    Advance(1);
    const CameraTransform zoomed = Pose();
    EXPECT_LT(zoomed.TargetDistance(), 3.8f);
    Drag({300, 200}, {400, 200});
    EXPECT_GT(DeltaAngle(zoomed.Yaw(), Pose().Yaw()), 20);
    EXPECT_EQ(Pose().TargetDistance(), zoomed.TargetDistance());
    EXPECT_EQ(lastAnnounced, 1);

    ShowFixedView();
    EXPECT_EQ(lastAnnounced, 0);
}

using FeatureCamera = CameraRig<FeatureCameraController>;

TEST_F(FeatureCamera, GivesALittleAndSpringsBack) {
    const Vector3 rest = Pose().Position();
    Pull({10, 200}, {790, 200});
    EXPECT_THAT(glm::distance(Pose().Position(), rest), testing::AllOf(testing::Gt(0.2f), testing::Lt(4 / 8.0f)));
    Release({790, 200});
    Advance(0.2f);
    Pull({400, 100}, {400, 300});
    Release({400, 300});
    Advance(0.5f);
    EXPECT_THAT(Pose().Position(), IsNear(rest, 1e-4f));
}

TEST_F(FeatureCamera, OnlyAQuickSidewaysSwipeAsksForAnotherFeature) {
    QStringList asked;
    const CameraPose next = LookingAtTheBike(90, 0, 2);
    const CameraTransform untouched = *next;
    Steering->SelectPrevious.Add([&] { asked << "previous"; });
    Steering->SelectNext.Add([&] {
        asked << "next";
        Steering->SetCameraTransform(next);
    });
    // Three swipes that must not ask for anything: one that rests two seconds before the release,
    // one that runs nearly as far down as sideways, and one that is aborted.
    Drag({200, 200}, {600, 200}, 2);
    Drag({200, 50}, {600, 400});
    Pull({600, 200}, {200, 200}, 0);
    InputController::Instance().SetMouseUsedByStageGUI();
    Release({200, 200});
    Advance(1);
    Drag({200, 200}, {600, 200});
    Drag({600, 200}, {200, 200});
    Advance(0.2f);
    EXPECT_EQ(asked, QStringList({"previous", "next"}));
    // This pose was handed over from inside the callback, while the swipe was ending. What is left
    // of that motion must not be written into it.
    EXPECT_TRUE(*next == untouched);
}
