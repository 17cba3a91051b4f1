/*
 * Checks that SizeToParent scales a picture to the largest size that fits its parent, turned or
 * padded, without changing its aspect. The first test compares the size delta with worked values
 * and then measures the rectangle as drawn, in the parent's coordinates. The second gives the
 * element no picture, and its size must stay untouched.
 */
#include "tests/support/Driver.h"

#include "platform/ui/ImageElement.h"
#include "reviewtool/annotations/StageExtensions.h"

namespace Orvex::Testing {
namespace {

using ReviewTool::Utils::StageExtensions;

// SizeDelta is the element's size less its parent's, because the anchors span the whole parent.
// {0, -150} in 800 x 600 means 800 x 450, which is 1920 x 1080 at full width.
struct Fit {
    QSize Picture;
    float Angle;
    float Padding;
    Vector2 SizeDelta;
};

/// A picture stretched over an 800 x 600 parent, as the annotation dialog's snapshot is.
ImageElement* StretchedPicture() {
    SceneObject* parent = LoadQml(R"(Element {
        width: 800; height: 600
        Picture { anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1) }
    })");
    return parent->GetComponentInChildren<ImageElement>();
}

TEST(SizeToParent, FitsThePictureInsideItsParentKeepingItsAspect) {
    for (const Fit& fit : {
             Fit{{1920, 1080}, 0, 0, {0, -150}},
             // Turned, its width lies along the parent's height, less the padding: 540 x 303.75.
             Fit{{1920, 1080}, 90, 0.1f, {540 - 800, 303.75f - 600}},
             Fit{{1920, 1080}, -90, 0.1f, {540 - 800, 303.75f - 600}},
             Fit{{600, 1200}, 0, 0, {300 - 800, 0}},
             Fit{{600, 1200}, 180, 0.5f, {150 - 800, 300 - 600}},
         }) {
        SCOPED_TRACE(testing::Message() << fit.Picture.width() << "x" << fit.Picture.height() << " at " << fit.Angle
                                        << " degrees, padding " << fit.Padding);
        ImageElement* picture = StretchedPicture();
        picture->SetPicture(QImage(fit.Picture, QImage::Format_RGB32));
        picture->SetAngle(fit.Angle);

        EXPECT_EQ(StageExtensions::SizeToParent(*picture, fit.Padding), fit.SizeDelta);
        EXPECT_EQ(picture->SizeDelta(), fit.SizeDelta);
        // Turning does not swap the element's own width and height, so this ratio holds at each
        // angle.
        EXPECT_NEAR(picture->Width() / picture->Height(), float(fit.Picture.width()) / fit.Picture.height(), 1e-4);
        // As drawn, turned or not, it lies inside the parent less the padding, centred, and meets two of its sides.
        const QRectF drawn = picture->mapRectToItem(picture->parentItem(), picture->boundingRect());
        // Padding is a share of half the parent, taken off each side: 0.1 removes 40 left and
        // right and 30 above and below, leaving 720 x 540.
        const QRectF room =
            QRectF(0, 0, 800, 600)
                .marginsRemoved(QMarginsF(400 * fit.Padding, 300 * fit.Padding, 400 * fit.Padding, 300 * fit.Padding));
        EXPECT_TRUE(room.adjusted(-0.01, -0.01, 0.01, 0.01).contains(drawn)) << drawn.width() << "x" << drawn.height();
        EXPECT_NEAR(drawn.center().x(), 400, 0.01);
        EXPECT_NEAR(drawn.center().y(), 300, 0.01);
        EXPECT_TRUE(std::abs(drawn.width() - room.width()) < 0.01 || std::abs(drawn.height() - room.height()) < 0.01);
    }
}

TEST(SizeToParent, LeavesAPictureWithNothingToShowAsItIs) {
    ImageElement* picture = StretchedPicture();
    // With no picture set, the delta must come back as it was: 800 - 100 by 600 - 50.
    picture->SetSizeDelta({-100, -50});
    EXPECT_EQ(StageExtensions::SizeToParent(*picture, 0), Vector2(-100, -50));
    EXPECT_EQ(picture->Size(), Vector2(700, 550));
}

} // namespace
} // namespace Orvex::Testing
