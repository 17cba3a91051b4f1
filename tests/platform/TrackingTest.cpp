/*
 * Feeds pictures rendered from a clip or painted by hand to a marker follower and compares the
 * pose it answers with the known one. A follower carries state from picture to picture: a first
 * sighting gives no pose, the next one may, and a long enough run of misses ends it. The order of
 * the Follow calls is therefore part of each tracking test, and calls whose result is dropped are
 * there to build up that state. The last test checks the conversion of video frames to pictures.
 */
#include "tests/support/Driver.h"

#include "platform/math/Rotation.h"
#include "platform/tracking/MarkerArtwork.h"
#include "platform/tracking/vision/MarkerFollower.h"
#include "platform/tracking/vision/Pixels.h"
#include "sample/studio/MarkerClip.h"

#include <QPainter>
#include <QVideoFrame>

using namespace Orvex;
using Sample::MarkerClip;

namespace {

constexpr QSize CAMERA_SIZE{640, 480};
constexpr double FRAME_SECONDS = 1 / 30.0;

// The model is built on the first call and shared by the later followers, while each follower
// starts without any sightings.
MarkerFollower NewFollower() {
    static const auto model = std::make_shared<const MarkerModel>(MarkerArtwork::Picture(960), MarkerArtwork::SIZE);
    return MarkerFollower(model);
}

QImage WithNoise(QImage aPicture, int aSeed) {
    // The matrix uses the picture's own memory, so the sum below lands in the picture. This needs
    // four bytes per pixel, where Qt's rows have no padding. Calling bits() first detaches the
    // by-value copy, which leaves the caller's picture unchanged.
    cv::Mat pixels(aPicture.height(), aPicture.width() * 4, CV_8U, aPicture.bits()), noise(pixels.size(), CV_16S);
    // The noise is signed, so it darkens as well as brightens, and the sum saturates at 0 and 255.
    // A fixed seed makes each run repeat the same noise.
    cv::RNG(aSeed + 1).fill(noise, cv::RNG::NORMAL, 0, 6);
    cv::add(pixels, noise, pixels, cv::noArray(), CV_8U);
    return aPicture;
}

QImage Covered(QImage aPicture, const QRect& aArea) {
    QPainter(&aPicture).fillRect(aArea, QColor(150, 110, 90));
    return aPicture;
}

// The vector part of a unit quaternion has the length sin(angle / 2), so a turn of 2 degrees gives
// about 0.0175. The minimum keeps a length rounded to just above 1 from turning into NaN.
float DegreesBetween(const Quaternion& aFirst, const Quaternion& aSecond) {
    const Quaternion turn = aFirst * glm::inverse(aSecond);
    return glm::degrees(2 * std::asin(std::min(1.0f, std::hypot(turn.x, turn.y, turn.z))));
}

// The assertion leaves this helper but not the calling test, whose loop goes on with the next
// picture. The position may be off by 3 % of its distance from the origin: 1.5 cm at half a metre,
// if units are metres.
void ExpectTruePose(const std::optional<TrackedPose>& aPose, double aTime) {
    const TrackedPose truth = MarkerClip::PoseAt(aTime);
    ASSERT_TRUE(aPose) << "at " << aTime;
    EXPECT_LT(DegreesBetween(aPose->Rotation, truth.Rotation), 2) << "at " << aTime;
    EXPECT_LT(glm::distance(aPose->Position, truth.Position) / glm::length(truth.Position), 0.03f) << "at " << aTime;
}

} // namespace

TEST(MarkerTracking, StaysOnTheTruePoseThroughTheWholeClip) {
    const MarkerClip clip({.Size = CAMERA_SIZE});
    MarkerFollower follower = NewFollower();
    EXPECT_FALSE(follower.Follow(clip.FrameAt(0))) << "One sighting is not enough";
    for (int frame = 1; frame * FRAME_SECONDS < MarkerClip::SECONDS; frame += 2)
        ExpectTruePose(follower.Follow(WithNoise(clip.FrameAt(frame * FRAME_SECONDS), frame)), frame * FRAME_SECONDS);
}

TEST(MarkerTracking, FindsTheMarkerFromAnyPointOfTheClipAlsoInPoorLight) {
    for (const Vector3 light : {Vector3(1), Vector3(1, 0.25f, 0.2f)}) {
        const MarkerClip clip({.Size = CAMERA_SIZE, .Light = light});
        for (double time = 0; time < MarkerClip::SECONDS; ++time) {
            // A new follower for each start time has to find the marker without help from earlier
            // pictures. The third picture is the one that is judged.
            MarkerFollower follower = NewFollower();
            follower.Follow(clip.FrameAt(time));
            follower.Follow(clip.FrameAt(time + FRAME_SECONDS));
            ExpectTruePose(follower.Follow(clip.FrameAt(time + 2 * FRAME_SECONDS)), time + 2 * FRAME_SECONDS);
        }
    }
}

TEST(MarkerTracking, FindsAPrintHeldAnyWayRound) {
    for (const int degrees : {0, 70, 180, 255}) {
        QImage picture(CAMERA_SIZE, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        QPainter painter(&picture);
        painter.translate(320, 240);
        painter.rotate(degrees);
        MarkerArtwork::Paint(painter, {-210, -148.5, 420, 297});
        MarkerFollower follower = NewFollower();
        follower.Follow(picture);
        const auto pose = follower.Follow(picture);
        ASSERT_TRUE(pose) << degrees;
        // QPainter turns clockwise on the screen for positive degrees, hence the opposite sign in
        // the expected rotation.
        EXPECT_LT(DegreesBetween(pose->Rotation, FromEuler({90, -degrees, 0})), 2) << degrees;
    }
}

TEST(MarkerTracking, HoldsStillForAStillCamera) {
    const QImage picture = MarkerClip({.Size = CAMERA_SIZE}).FrameAt(1);
    MarkerFollower follower = NewFollower();
    follower.Follow(picture);
    const TrackedPose first = follower.Follow(picture).value();
    for (int frame = 0; frame < 20; ++frame)
        EXPECT_LT(DegreesBetween(follower.Follow(WithNoise(picture, frame)).value().Rotation, first.Rotation), 0.1f);
}

TEST(MarkerTracking, IsLostOnlyWhenCoveredForAWhileAndIsFoundAgain) {
    const MarkerClip clip({.Size = CAMERA_SIZE});
    MarkerFollower follower = NewFollower();
    const QImage picture = clip.FrameAt(0);
    follower.Follow(picture);
    for (int frame = 0; frame < 12; ++frame)
        ExpectTruePose(follower.Follow(Covered(picture, {0, 0, 270, 480})), 0);

    const QImage hidden = Covered(picture, {120, 200, 400, 220});
    // One picture fewer than the limit still yields the old pose; the next miss in a row reaches
    // the limit and yields none.
    for (int miss = 1; miss < MarkerFollower::MISSES_TO_LOSE; ++miss)
        ExpectTruePose(follower.Follow(hidden), 0);
    EXPECT_FALSE(follower.Follow(hidden));

    // After a loss the marker again needs two sightings, so the first answer is ignored.
    follower.Follow(clip.FrameAt(2));
    ExpectTruePose(follower.Follow(clip.FrameAt(2)), 2);
}

TEST(MarkerTracking, FindsNothingWhereThereIsNoMarker) {
    const MarkerClip clip({.Size = CAMERA_SIZE, .HasMarker = false});
    MarkerFollower follower = NewFollower();
    for (int frame = 0; frame < 24; ++frame)
        EXPECT_FALSE(follower.Follow(WithNoise(clip.FrameAt(frame / 3.0), frame)));

    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::black);
    // No turn brings a mirrored print back to the true one. The other two pictures try extreme
    // sizes, down to a height of 2 pixels.
    for (const QImage& picture : {MarkerArtwork::Picture(400).mirrored(), dot, dot.scaled(4000, 2)})
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_FALSE(follower.Follow(picture));
}

TEST(CameraFrames, KeepTheirColoursInEveryCommonFormat) {
    // Red, as the bytes of each plane repeat.
    const std::pair<QVideoFrameFormat::PixelFormat, std::vector<QByteArray>> formats[] = {
        {QVideoFrameFormat::Format_YUV420P, {"\x51", "\x5a", "\xf0"}},
        {QVideoFrameFormat::Format_NV12, {"\x51", "\x5a\xf0"}},
        {QVideoFrameFormat::Format_YUYV, {"\x51\x5a\x51\xf0"}},
    };
    for (const auto& [format, planes] : formats) {
        QVideoFrame frame(QVideoFrameFormat({70, 50}, format));
        ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
        for (int plane = 0; plane < std::ssize(planes); ++plane)
            for (int byte = 0; byte < frame.mappedBytes(plane); ++byte)
                frame.bits(plane)[byte] = planes[plane][byte % planes[plane].size()];
        frame.unmap();
        // The last pixel of a 70 x 50 picture also shows mistakes in row length or chroma size
        // that the first pixel would hide.
        const QColor colour = ToPicture(frame).pixelColor(69, 49);
        EXPECT_TRUE(colour.red() > 245 && colour.green() < 10 && colour.blue() < 10)
            << format << ": " << colour.name().toStdString();
    }
}
