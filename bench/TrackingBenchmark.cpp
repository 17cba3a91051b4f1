/*
 * Sets the cost of marker tracking against the time that a camera frame or a screen frame allows.
 * MillisecondsPerPicture feeds generated pictures straight to a MarkerFollower, with or without
 * the marker in them, while FrameLoopWhileTracking plays a video to a whole CameraTracker and
 * times the frame steps. The benchmarks hand their own times to the library, in seconds, which
 * keeps the making of pictures and the sleeping out of the results.
 */
#include "bench/Comparison.h"
#include "tests/support/Driver.h"

#include "platform/render/VideoBackground.h"
#include "platform/tracking/MarkerArtwork.h"
#include "platform/tracking/vision/CameraTracker.h"
#include "platform/tracking/vision/MarkerFollower.h"
#include "sample/studio/MarkerClip.h"
#include "sample/studio/VideoFile.h"

#include <QTemporaryDir>
#include <QThread>

using namespace Orvex;
using Sample::MarkerClip;

namespace {

constexpr QSize CAMERA_SIZE{640, 480};
constexpr double CAMERA_FRAME_MILLISECONDS = 1000 / 30.0;
constexpr int FRAME_COUNT = 60;

double MillisecondsPerPicture(benchmark::State& aState, bool aHasMarker) {
    const MarkerClip clip({.Size = CAMERA_SIZE, .HasMarker = aHasMarker});
    MarkerFollower follower(std::make_shared<const MarkerModel>(MarkerArtwork::Picture(960), MarkerArtwork::SIZE));
    double total = 0;
    int frame = 0;
    for (auto _ : aState) {
        // FrameAt takes seconds, so frame 30 is the picture at 1 s. One follower sees the pictures
        // in the order of the clip.
        const QImage picture = clip.FrameAt(frame++ * CAMERA_FRAME_MILLISECONDS / 1000);
        const double spent = Bench::Milliseconds([&] { follower.Follow(picture); });
        aState.SetIterationTime(spent / 1000);
        total += spent;
    }
    return total / frame;
}

void FollowingTheMarker(benchmark::State& aState) {
    Bench::Compare("Following the marker at 640 x 480, against a camera frame", MillisecondsPerPicture(aState, true),
                   CAMERA_FRAME_MILLISECONDS, "ms", 1);
}
BENCHMARK(FollowingTheMarker)->UseManualTime()->Iterations(FRAME_COUNT)->Unit(benchmark::kMillisecond);

void SearchingForTheMarker(benchmark::State& aState) {
    Bench::Compare("Searching 640 x 480 for the marker, against a camera frame", MillisecondsPerPicture(aState, false),
                   CAMERA_FRAME_MILLISECONDS, "ms", 1);
}
BENCHMARK(SearchingForTheMarker)->UseManualTime()->Iterations(FRAME_COUNT)->Unit(benchmark::kMillisecond);

/// A room without the marker makes the tracker work hardest; none of that work may show in the frame loop.
void FrameLoopWhileTracking(benchmark::State& aState) {
    // The folder is deleted along with this object, so it has to live until the scene that plays
    // the clip has been cleared.
    const QTemporaryDir folder;
    const QImage room = MarkerClip({.Size = CAMERA_SIZE, .HasMarker = false}).FrameAt(0);
    Sample::WriteVideo(folder.filePath("room.mp4"), CAMERA_SIZE, 10, [&](double) { return room; });
    qputenv("ORVEX_CAMERA", folder.filePath("room.mp4").toLocal8Bit());
    auto* tracker = SceneObject::Create("Tracker")->AddComponent<CameraTracker>();
    tracker->Initialize();
    if (!Testing::StepUntil([&] { return tracker->Status() == Tracker::State::Running; }))
        aState.SkipWithError("The clip does not play");

    std::vector<double> withNewPicture;
    for (auto _ : aState) {
        const auto shown = VideoBackground::Instance().Texture()->Revision();
        double longest = 0;
        // Steps until the background shows another picture. The revision is checked after each
        // step, so the step that brings the picture in is timed too; the sleep between steps is
        // not.
        for (; VideoBackground::Instance().Texture()->Revision() == shown; QThread::msleep(2))
            longest = std::max(longest, Bench::Milliseconds([] { Testing::StepFrames(); }));
        aState.SetIterationTime(longest / 1000);
        withNewPicture.push_back(longest);
    }
    Scene::Clear();
    qunsetenv("ORVEX_CAMERA");
    // Of 60 sorted values, index 30 is the upper of the middle two. That index is valid because
    // the benchmark is registered with FRAME_COUNT iterations; after the skip above the loop does
    // not run and the list is empty.
    std::ranges::sort(withNewPicture);
    if (!withNewPicture.empty())
        Bench::Compare("Longest frame step per camera picture, against a frame at 60 Hz",
                       withNewPicture[FRAME_COUNT / 2], 1000 / 60.0, "ms", 0.25);
}
BENCHMARK(FrameLoopWhileTracking)->UseManualTime()->Iterations(FRAME_COUNT)->Unit(benchmark::kMillisecond);

} // namespace
