/*
 * Plays a generated clip from a loopback host that acts as the video service and checks controls,
 * address resolution, picture fitting and the fallback to the browser. The fixture mounts the
 * watch page, starts the host and points the service addresses in the environment at it or at
 * example names. MakeClip renders the file the page refers to, and Open loads the widget and fills
 * the pointers the tests work with, so it has to run before they are used. Waits on playback go
 * through WatchUntil, while the recorder collects the links that were opened.
 */
#include "baselib/video/VideoPlayerControls.h"
#include "baselib/video/YoutubeClient.h"
#include "baselib/video/YoutubePlayer.h"
#include "platform/async/Worker.h"
#include "platform/device/Screen.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "sample/host/LoopbackServer.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/Driver.h"

#include <QProcess>

#include <httplib.h>

namespace Orvex::Testing {
namespace {

using namespace Vosk::StageLib::Video;
using testing::ElementsAre;

/// A video service on the loopback address. Its page "ride" offers a clip of 40 seconds among streams that must not
/// be chosen; "webm" has no MP4 stream.
class VideoService : public testing::Test {
protected:
    void SetUp() override {
        _Host.Mount([](httplib::Server& aServer) {
            // The sandbox folder itself is served, so a clip written there is reachable at once
            // under /streams.
            aServer.set_mount_point("/streams", Sandbox::Folder().toStdString());
            aServer.Get("/watch", [](const httplib::Request& aRequest, httplib::Response& aResponse) {
                // The sources are given without a host, so whoever reads the page has to complete
                // them with the address of the page.
                std::string sources = R"(<source src="/streams/a.webm" type="video/webm" width="1280" height="720">)";
                if (aRequest.get_param_value("v") == "ride")
                    sources += R"(<source src="/streams/huge.mp4" type="video/mp4" width="1920" height="1080">
                                  <source src="/streams/clip.mp4" type="video/mp4" width="320" height="180">)";
                aResponse.set_content("<html><title>Ride</title><video>" + sources + "</video></html>", "text/html");
            });
        });
        _Host.Start();
        // Root() ends in a slash, which is cut off here because the setting is a host without one.
        qputenv("ORVEX_VIDEO_WEB_HOST", _Host.Root().chopped(1).toUtf8());
        qputenv("ORVEX_VIDEO_LINK_HOST", "https://link.example");
        qputenv("ORVEX_VIDEO_API_HOST", "https://api.example");
    }

    // Runs before the fixture's members are destroyed, so the scene and its players are gone while
    // host and recorder still exist.
    void TearDown() override { Scene::Clear(); }

    QString MakeClip() const {
        // Five frames a second with a key frame every five gives one key frame per second, so a
        // seek has a near place to start decoding from.
        EXPECT_EQ(QProcess::execute("ffmpeg",
                                    {"-v", "error", "-f", "lavfi", "-i", "testsrc2=s=320x180:r=5:d=40", "-g", "5",
                                     "-pix_fmt", "yuv420p", "-preset", "ultrafast", Sandbox::Folder() + "/clip.mp4"}),
                  0);
        return _Host.Root() + "streams/clip.mp4";
    }

    // The setting is a line of QML placed inside StreamedVideo. The pointers belong to the loaded
    // scene and are valid only until it is cleared.
    void Open(const QString& aSetting) {
        ShowWindow(450, 600);
        SceneObject* scene =
            LoadQml("import Orvex.BaseLib\nUICanvas { CanvasScaler {} StreamedVideo { anchors.fill: parent; " +
                    aSetting.toUtf8() + "} }");
        _Stream = scene->GetComponentInChildren<YoutubePlayer>();
        _Player = scene->GetComponentInChildren<VideoPlayer>();
        _Picture = scene->GetComponentInChildren<VideoImage>();
        StepFrames();
    }

    /// A video plays in real time, which the clock must not outrun.
    static bool WatchUntil(const std::function<bool()>& aCondition) {
        // Lives until the wait has returned, so it covers each step of StepUntil.
        const BackgroundWork playing;
        return StepUntil(aCondition);
    }

    static Vector2 OnProgressBar(float aShare) {
        const Element& bar = *Scene::Find<Element>("Progress");
        // Local coordinates start at the middle of the bar: a share of 0.5 is its centre, 0 its
        // left end, and a negative share lies left of it.
        return bar.LocalToScreen({(aShare - 0.5f) * bar.Width(), 0});
    }

    Sample::LoopbackServer _Host;
    DesktopRecorder _Desktop;
    YoutubePlayer* _Stream = nullptr;
    VideoPlayer* _Player = nullptr;
    VideoImage* _Picture = nullptr;
};

TEST_F(VideoService, TheControlBarPlaysSeeksAndHides) {
    Open("videoUrl: '" + MakeClip() + "'");
    auto* controls = Scene::FindOfType<VideoPlayerControls>();
    EXPECT_FALSE(FindShown("ControlBar"));
    // The clip is not ready yet, so this seek must be ignored. Half of 40 seconds would be 20, but
    // the time is found below 15 further down.
    controls->Seek(OnProgressBar(0.5f));
    // The bar is kept up, however long the decoder takes.
    const auto watchOn = [&](double aSeconds) {
        // The end is worked out once, when the condition is made, and not again at each look.
        return WatchUntil([&, end = _Player->CurrentTime() + aSeconds] {
            controls->ResetVisibleTimer();
            return _Player->CurrentTime() > end;
        });
    };
    ASSERT_TRUE(watchOn(0.6));
    EXPECT_LT(_Player->CurrentTime(), 15);
    EXPECT_THAT(ShownTexts("Total"), ElementsAre("00:40"));

    Tap("PauseButton");
    EXPECT_FALSE(_Player->IsPlaying());
    // From below 15 seconds a step back stops at 0, and a step forward then lands on 15.
    Tap("PrevStepButton");
    Tap("NextStepButton");
    EXPECT_NEAR(_Player->CurrentTime(), 15, 0.1);
    // While the video is paused the bar must stay up, even after twice its usual time.
    StepFrames(2 * VideoPlayerControls::VISIBLE_TIME);
    EXPECT_THAT(ShownTexts("Elapsed"), ElementsAre("00:15"));
    Screenshot("widgets/video-paused");

    // 0.76 * 40 is 30.4 seconds, shown as 00:30. A tap on the bar leaves a paused video paused.
    TapAt(OnProgressBar(0.76f));
    EXPECT_THAT(ShownTexts("Elapsed"), ElementsAre("00:30"));
    EXPECT_NEAR(CentreOf(*FindShown("Knob")).x, OnProgressBar(0.76f).x, 1);
    EXPECT_FALSE(_Player->IsPlaying());

    // The drag ends left of the bar, which counts as its beginning. Unlike the tap, it leaves the
    // video playing.
    Drag(OnProgressBar(0.5f), OnProgressBar(-0.04f));
    EXPECT_LT(_Player->CurrentTime(), 5);
    EXPECT_TRUE(_Player->IsPlaying());
    EXPECT_FALSE(FindShown("BigPlayButton"));

    StepFrames(VideoPlayerControls::VISIBLE_TIME);
    // The bar still rests in its place here; it slides away only during the second that follows.
    EXPECT_EQ(FindShown("ControlBar")->AnchoredPosition().y, 0);
    Advance(1);
    EXPECT_FALSE(FindShown("ControlBar"));
    // The hidden bar has to be brought back before its full-screen button can be tapped.
    Tap("HitAreaButton");
    Tap("FullscreenButton");
    EXPECT_GT(Screen::Width(), Screen::Height());
    ASSERT_TRUE(watchOn(0.6));
    Screenshot("widgets/video-full-screen");
    Tap("FullscreenExitButton");
    EXPECT_LT(Screen::Width(), Screen::Height());

    // 0.98 * 40 leaves 0.8 seconds to play, after which the big button appears and starts the
    // video again.
    TapAt(OnProgressBar(0.98f));
    ASSERT_TRUE(WatchUntil([&] { return FindShown("BigPlayButton"); }));
    Tap("BigPlayButton");
    EXPECT_TRUE(_Player->IsPlaying());
}

TEST_F(VideoService, AWatchAddressIsResolvedPlayedAndFitted) {
    const QString clip = MakeClip();
    // Only the video id counts: the host in this address is not the configured one, yet the clip
    // comes from the loopback host.
    Open("youtubeId: 'https://elsewhere.example/watch?v=ride'");
    // The picture stays hidden until there is something to show.
    EXPECT_FALSE(_Picture->IsActive());
    ASSERT_TRUE(WatchUntil([&] { return _Player->CurrentTime() > 0.3; }));
    EXPECT_EQ(_Player->Url(), clip);
    EXPECT_TRUE(_Picture->IsActive());
    // At 16:9 the full width of 450 gives a height of 253, or 0.42 of the window's 600.
    EXPECT_NEAR(_Picture->LocalScale().y, 450.0 / 600 * 9 / 16, 1e-3);
    EXPECT_TRUE(_Desktop.Opened.isEmpty());

    Screen::Resize(900, 360);
    Advance(0.6f);
    // Now the height is the limit: 360 * 16 / 9 = 640 of the 900 pixels in width.
    EXPECT_NEAR(_Picture->LocalScale().x, 640.0 / 900, 1e-3);

    // Disposing right after a start must also cancel the wait that would show the picture. The
    // player is then prepared directly, so a leftover wait would find it ready and reveal the
    // picture.
    _Stream->Dispose();
    _Stream->StartVideo(clip);
    _Stream->Dispose();
    _Player->Prepare();
    ASSERT_TRUE(StepUntil([&] { return _Player->IsPrepared(); }));
    StepFrames(2);
    EXPECT_FALSE(_Picture->IsActive()) << "The start-up wait outlived Dispose";
}

TEST_F(VideoService, WithoutAStreamTheBrowserOpens) {
    // A page without an MP4 stream is no error: the browser opens and nothing is logged.
    Open("youtubeId: 'webm'");
    EXPECT_FALSE(Sandbox::HasLogged("Video cannot be loaded"));

    _Host.Fail("/watch");
    _Stream->SetUrl("failing");
    EXPECT_TRUE(Sandbox::HasLogged("Video cannot be loaded: " + _Host.Root() + "watch?v=failing"));

    // With PATH pointing nowhere no program is found by name, so even the playable video ends in
    // the browser. The old value is put back straight after the call, before anything else needs
    // it.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nowhere");
    _Stream->SetUrl("ride");
    qputenv("PATH", path);
    EXPECT_THAT(_Desktop.Opened,
                ElementsAre("https://link.example/webm", "https://link.example/failing", "https://link.example/ride"));

    _Host.Stall("/watch");
    // The call blocks, so it is given a limit of 200 milliseconds and reports a silent host by
    // throwing.
    EXPECT_THROW(LinkResolver::GetStreams(_Host.Root() + "watch", std::chrono::milliseconds(200)), std::runtime_error);
}

TEST(StreamChoice, ALaterStreamMustBeLargerBothWays) {
    const VideoStream best{.Container = "mp4", .Size = {1280, 720}, .Url = "best"};
    // The best stream beats the smaller one before it. Of the later ones, 1280 x 1080 is only
    // taller, and 1920 x 1080 loses although it is larger both ways, so there is an upper bound as
    // well.
    for (const QSize other : {QSize(640, 360), QSize(1920, 1080), QSize(1280, 1080), QSize(0, 0)})
        EXPECT_EQ(YoutubePlayer::ChooseStream({{"mp4", {854, 480}, 0, "small"}, best, {"mp4", other, 0, "other"}}),
                  "best");
}

TEST_F(VideoService, TheClientReadsTheInfoOrAnswersNone) {
    // The address is escaped twice over, as an HTML entity and with percent signs, and must come
    // out as a?b&c=%. The empty second format still counts as one.
    const QByteArray json =
        R"({"streamingData":{"formats":[{"url":"a%3Fb&#x0026;c=%25","width":640,"quality":"sd"},{}]}})";
    // The document is one percent-encoded field among others, so the ampersands inside it do not
    // split the answer.
    _Host.Replace("get_video_info", "status=ok&player_response=" + json.toPercentEncoding() + "&more=1");
    const auto info = Settle(YoutubeClient::GetYoutubeStreamInfo("ride")).Value();
    ASSERT_TRUE(info && info->formats.size() == 2);
    EXPECT_EQ(info->formats[0].url, "a?b&c=%");
    EXPECT_EQ(info->formats[0].width, 640);
    // The file keeps the document as received, before the addresses in it are unescaped.
    EXPECT_EQ(ReadFile(Folders::PersistentData() + "/youtube-data.json"), json);
    EXPECT_EQ(YoutubeClient::GetYoutubeVideoInfoUrl("ride", "embedded"),
              _Host.Root() + "get_video_info?video_id=ride&html5=1&c=TVHTML5&cver=6.20180913&el=embedded"
                             "&eurl=https%3A%2F%2Fapi.example%2Fv%2Fride&hl=en");

    // A refusal, braces in the wrong order, broken JSON and a member of the wrong type all resolve
    // without a value instead of failing the promise.
    for (const char* answer : {"status=fail", "}{", "{broken}", R"({"streamingData":3})"}) {
        _Host.Replace("get_video_info", answer);
        EXPECT_FALSE(Settle(YoutubeClient::GetYoutubeStreamInfo("ride")).Value()) << answer;
    }
    // An HTTP failure is treated the same way, so callers have one case to handle.
    _Host.Fail("get_video_info", 404);
    EXPECT_FALSE(Settle(YoutubeClient::GetYoutubeStreamInfo("ride")).Value());
}

} // namespace
} // namespace Orvex::Testing
