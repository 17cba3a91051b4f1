/*
 * Checks the coding of pictures and the playing of video. Pictures go through the encoders and
 * back, with damaged and oversized data that must yield a null image. For video, the fixture makes
 * a short clip with ffmpeg, serves it from a sample host and places a player inside an image that
 * fills the window. Events of the player are counted in the fixture, and the tests step frames
 * until a count or a state is reached, then compare times and screen colours.
 */
#include <QProcess>

#include "platform/async/Worker.h"
#include "platform/media/Pictures.h"
#include "platform/media/VideoImage.h"
#include "platform/storage/Files.h"
#include "sample/host/SampleHost.h"
#include "tests/support/Driver.h"

namespace Orvex {
namespace {

using namespace Testing;

TEST(Pictures, OnlyWholePicturesOfASaneSizeDecode) {
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // The name holds a query with a token, which must not turn up in the encoded bytes checked
    // below.
    SetPictureName(picture, "https://example.com/?token=secret");
    const QByteArray png = EncodePng(picture);

    EXPECT_EQ(DecodePicture(png).pixelColor(0, 0).alpha(), 0);
    // JPEG has no alpha channel, so the transparent pixels have to be laid on a colour, and that
    // colour is white.
    EXPECT_EQ(DecodePicture(EncodeJpeg(picture)).pixelColor(0, 0), Qt::white);
    EXPECT_FALSE(png.contains("secret"));

    QImage strip(MAX_PICTURE_SIDE + 1, 1, QImage::Format_RGB32);
    strip.fill(Qt::red);
    // Refused in turn are a file cut off after 40 bytes, a strip one pixel longer than the limit,
    // a format that is not accepted, and no data at all.
    for (const QByteArray& bytes : {png.left(40), EncodePng(strip), QByteArray("<svg/>"), QByteArray()})
        EXPECT_TRUE(DecodePicture(bytes).isNull());
}

/// A host with a clip of one second, with sound, that starts red and ends blue.
class Video : public testing::Test {
protected:
    void SetUp() override {
        const QString folder = Sandbox::Folder() + "/" + Sample::SampleHost::DATA_PATH;
        ASSERT_TRUE(WriteFile(folder + "damaged.mp4", "no video"));
        // Half a second of red is joined to half a second of blue, under a tone of one second. A
        // group size of 1 makes each frame a key frame, so a seek need not decode from an earlier
        // one.
        ASSERT_EQ(
            QProcess::execute("ffmpeg", {"-v", "error", "-filter_complex",
                                         "color=red:64x48:d=0.5[a];color=blue:64x48:d=0.5[b];[a][b]concat;sine=d=1",
                                         "-pix_fmt", "yuv420p", "-g", "1", folder + "clip.mp4"}),
            0);
        _Host.Start();
        ShowWindow(200, 200);
        SceneObject* scene = LoadQml("VideoImage { anchors.fill: parent; fit: VideoImage.Cover; VideoPlayer {} }");
        _Player = scene->GetComponent<VideoPlayer>();
        _Image = scene->GetComponent<VideoImage>();
        _Player->EndReached.Add([this] { ++_Ends; });
        _Player->ErrorReceived.Add([this](const QString&) { ++_Errors; });
    }

    /// A video plays in real time, which the clock must not outrun.
    static bool WatchUntil(const std::function<bool()>& aCondition) {
        // Held until StepUntil has returned, so it covers the whole wait.
        const BackgroundWork playing;
        return StepUntil(aCondition);
    }

    static QColor ShownColour() { return Screenshot("video").pixelColor(100, 100); }

    Sample::SampleHost _Host{Sandbox::Folder()};
    VideoPlayer* _Player = nullptr;
    VideoImage* _Image = nullptr;
    int _Ends = 0;
    int _Errors = 0;
};

TEST_F(Video, AStreamIsPreparedSoughtShownAndPlayedToItsEnd) {
    _Player->SetUrl(_Host.DataRoot() + "clip.mp4");
    _Player->Prepare();
    ASSERT_TRUE(StepUntil([&] { return _Player->IsPrepared(); }));
    EXPECT_FALSE(_Player->IsPlaying());
    EXPECT_NEAR(_Player->Length(), 1, 0.1);
    EXPECT_EQ(_Player->PictureSize(), QSize(64, 48));

    _Image->SetPlayer(_Player);
    _Player->Play();
    ASSERT_TRUE(WatchUntil([&] { return _Ends == 1; }));
    EXPECT_FALSE(_Player->IsPlaying());
    // At the end the time stays at the full length and the last picture, which is blue, stays on
    // show.
    EXPECT_EQ(_Player->CurrentTime(), _Player->Length());
    EXPECT_GT(ShownColour().blue(), 200);

    // Seeking back after the end must make the clip playable again: the time has to leave 1 for a
    // value from 0.2 up to 0.9, and a second end has to follow.
    _Player->SetCurrentTime(0.2);
    _Player->Play();
    EXPECT_GE(_Player->CurrentTime(), 0.2);
    EXPECT_LT(_Player->CurrentTime(), 0.9);
    ASSERT_TRUE(WatchUntil([&] { return _Ends == 2; }));

    // Without a player the image must drop the last blue frame too, so the blue in the middle
    // falls below 200.
    _Image->SetPlayer(nullptr);
    EXPECT_LT(ShownColour().blue(), 200);
    EXPECT_EQ(_Errors, 0);
}

TEST_F(Video, ALoopGoesRoundAgain) {
    _Player->SetUrl(_Host.DataRoot() + "clip.mp4");
    _Player->SetLooping(true);
    _Image->SetPlayer(_Player);
    _Player->Play();
    // The end is reported on each round, so a second report proves that the clip began again after
    // the first. The time between 0.1 and 0.9 then shows it in the middle of a round.
    ASSERT_TRUE(WatchUntil([&] { return _Ends == 2; }));
    EXPECT_TRUE(_Player->IsPlaying());
    EXPECT_TRUE(WatchUntil([&] { return _Player->CurrentTime() > 0.1 && _Player->CurrentTime() < 0.9; }));
}

TEST_F(Video, WhatCannotPlayIsReportedOnce) {
    const QString root = _Host.DataRoot();
    for (const QString& url :
         QStringList{root + "missing.mp4", root + "damaged.mp4", "qrc:/missing.mp4", "concat:a|b", ""}) {
        // One player serves all the addresses, so the count starts anew for each, and a failure
        // must not keep the next address from being tried and reported.
        _Errors = 0;
        _Player->SetUrl(url);
        _Player->Play();
        EXPECT_TRUE(StepUntil([&] { return _Errors > 0; }, 5)) << url.toStdString();
        // A few more frames give a repeated report the chance to arrive before the count is
        // compared.
        StepFrames(5);
        EXPECT_EQ(_Errors, 1);
        EXPECT_FALSE(_Player->IsPrepared());
    }
}

} // namespace
} // namespace Orvex
