/*
 * Takes the AR session through failed starts, an abandoned start, a marker in view and the screens
 * that follow, and checks what it announces. The tests tap the start button or send notes, then
 * step time until the camera or the state has changed. A list from Listen is held by reference and
 * grows as notes arrive, so listening begins before the action whose notes are counted.
 */
#include "tests/journeys/ar/ARJourney.h"

#include "model/localization/LocalizationProxy.h"
#include "platform/device/Screen.h"
#include "platform/ui/Button.h"

#include <QProcess>

using namespace Orvex;
using namespace Orvex::Testing;

using ARSession = ARJourney;

TEST_F(ARSession, WithoutAWorkingCameraTheButtonGivesUpAndWorksAgain) {
    const auto& failures = Listen(OrvexBikesNotes::AR_FAILED);
    const auto& stops = Listen(OrvexBikesNotes::AR_STOPPED);
    OpenBike();
    // A sound file opens, but never gives a picture.
    const QString silence = Sandbox::Folder() + "/silence.wav";
    // ffmpeg has to be on the path: execute gives its exit code, or a negative number when it
    // cannot be started, and anything but 0 ends the test here.
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-loglevel", "error", "-f", "lavfi", "-i", "anullsrc", "-t", "1", silence}),
              0);
    for (const QString& camera : {QString("/no/such/clip.mp4"), QString(ORVEX_SAMPLE_DIR "/ar/marker.pdf"), silence}) {
        UseCamera(camera);
        // The list keeps the failures of earlier rounds, so the count goes from 0 to 1, then from
        // 1 to 2, then from 2 to 3.
        const auto before = failures.size();
        Tap("StartARButton");
        Advance(Session().START_TIMEOUT + 0.5f);
        EXPECT_EQ(failures.size(), before + 1);
        EXPECT_FALSE(IsBusy() || IsCameraOn() || Session().IsStarting()) << camera.toStdString();
        EXPECT_FALSE(FindShown("PlacementUI"));
        EXPECT_EQ(State(), ApplicationState::Explore);
    }
    // A start that failed is not also reported as stopped.
    EXPECT_TRUE(stops.empty());

    UseCamera(ORVEX_SAMPLE_DIR "/ar/clip.mp4");
    StartAR();
}

TEST_F(ARSession, LeavingWhileItStartsStopsIt) {
    const auto& starts = Listen(OrvexBikesNotes::AR_STARTED);
    const auto& stops = Listen(OrvexBikesNotes::AR_STOPPED);
    OpenBike();
    Tap("StartARButton");
    EXPECT_TRUE(Session().IsStarting() && IsBusy());
    EXPECT_FALSE(Scene::Find<Button>("StartARButton")->IsInteractable());

    GoTo(ApplicationState::ConfigureColor);
    // The camera lets go on a thread of its own.
    WaitFor("the camera to stop", [] { return !IsCameraOn(); });
    EXPECT_FALSE(IsBusy());
    EXPECT_TRUE(starts.empty());
    // Unlike a failed start, an abandoned one counts as a stop, although AR never reported itself
    // started.
    EXPECT_EQ(stops.size(), 1);

    // Nothing runs now, so there is nothing more to report as stopped.
    Send(OrvexBikesNotes::STOP_AR);
    EXPECT_EQ(stops.size(), 1);
}

TEST_F(ARSession, AMarkerInViewFromTheStartIsAnnouncedOnceAndThePictureKeepsComing) {
    const auto& found = Listen(OrvexBikesNotes::AR_MARKER_FOUND);
    const auto& lost = Listen(OrvexBikesNotes::AR_MARKER_LOST);
    Film("marker", {});
    OpenBike();
    StartAR();
    WaitForTheMarker();

    // A picture counts as new when the texture's revision differs from the one read on entry, so a
    // frozen picture runs into the limit.
    const auto waitForAPicture = [this] {
        const auto shown = VideoBackground::Instance().Texture()->Revision();
        WaitFor(
            "a picture", [&] { return VideoBackground::Instance().Texture()->Revision() != shown; }, 5);
    };
    for (int picture = 0; picture < 10; ++picture)
        waitForAPicture();
    EXPECT_EQ(found.size(), 1);
    EXPECT_TRUE(lost.empty());

    Screen::PauseChanged()(true);
    Screen::PauseChanged()(false);
    for (const double loopedBy = Time::Now() + 2; Time::Now() < loopedBy;)
        waitForAPicture();
    EXPECT_TRUE(FindShown("MarkerFound"));
}

TEST_F(ARSession, TheCameraStopsWhicheverScreenFollows) {
    using enum ApplicationState;
    OpenBike();
    for (const ApplicationState next : {ConfigureColor, ShopList, RangeMenu, Models}) {
        StartAR();
        Advance(1);
        Send(OrvexBikesNotes::SET_APPLICATION_STATE, next);
        Advance(1.5f);
        EXPECT_FALSE(IsCameraOn() || VideoBackground::Instance().Texture()) << int(next);
        // The next round's StartAR sets out from Explore again.
        GoTo(Explore);
        Advance(1);
    }
}

TEST_F(ARSession, AKioskOffersNoAR) {
    OpenBike();
    Advance(1);
    EXPECT_TRUE(FindShown("StartARButton"));
    Get<Bikes::Model::Proxies::LocalizationProxy>().SetKioskMode(true);
    GoTo(ApplicationState::ConfigureColor);
    Advance(1);
    EXPECT_FALSE(FindShown("StartARButton"));
}
