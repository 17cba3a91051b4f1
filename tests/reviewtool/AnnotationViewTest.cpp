#include "tests/reviewtool/AnnotatedPicture.h"
#include "tests/support/Driver.h"

#include "platform/render/RenderTexture.h"
#include "platform/ui/ImageElement.h"
#include "reviewtool/annotations/AnnotationViewComponent.h"
#include "showroom/image/SceneImageContainer.h"

namespace Orvex::Testing {
namespace {

using ReviewTool::View::Components::AnnotationViewComponent;
using ReviewTool::View::Mediators::SceneImageContainer;

constexpr QColor BIKE(20, 60, 160);

std::string ColourAt(const QImage& aPicture, QPoint aPoint) {
    return aPicture.pixelColor(aPoint).name().toStdString();
}

/// The annotation dialog over the 3D view's picture in a 1280 x 720 window. The scene texture given to it is 4:3, so
/// that a still of it that keeps its shape leaves room at the sides of the window-shaped frame.
class AnnotationView : public testing::Test {
protected:
    void SetUp() override {
        ShowWindow(1280, 720);
        SceneObject* canvas = LoadQml(
            "import Orvex.Showroom\nimport Orvex.ReviewTool\nUICanvas { ShowroomPicture {} AnnotationScene {} }");
        _Picture = canvas->GetComponentInChildren<SceneImageContainer>()->SceneImage();
        View = canvas->GetComponentInChildren<AnnotationViewComponent>();
    }

    /// Opens the dialog on the scene texture, or on none, and draws a circle in the middle of the frame.
    void OpenAndCircle(bool aHasTexture) {
        std::shared_ptr<RenderTexture> texture;
        if (aHasTexture) {
            texture = std::make_shared<RenderTexture>(QSize(800, 600));
            QImage bike(texture->Size(), QImage::Format_ARGB32_Premultiplied);
            bike.fill(BIKE);
            texture->Upload(bike);
        }
        _Picture->SetTexture(texture);
        View->Show();
        Advance(0.5f);
        Frame = FindShown("SnapshotContainer");
        ASSERT_TRUE(Frame);
        CircleCentre = CentreOf(*Frame);
        Tap("CircleTool");
        Drag(CircleCentre, CircleCentre + Vector2(60, 0));
    }

    static std::string Background() {
        return FindShown("BackgroundLayer")->GetComponent<Graphic>()->Color().name().toStdString();
    }

    AnnotationViewComponent* View = nullptr;
    const Element* Frame = nullptr;
    Vector2 CircleCentre;

private:
    Bikes::View::Components::SceneImage* _Picture = nullptr;
};

TEST_F(AnnotationView, FitsTheStillIntoItsFrameAndPostsItAtTheWindowsSize) {
    OpenAndCircle(true);
    const auto* still = FindShown("Snapshot")->GetComponent<ImageElement>();
    ASSERT_NEAR(Frame->Width() / Frame->Height(), 16.0f / 9, 0.01) << "the frame has the window's shape";
    EXPECT_NEAR(still->SizeDelta().x, Frame->Height() * 4 / 3 - Frame->Width(), 0.01) << "as high as the frame";
    EXPECT_NEAR(still->SizeDelta().y, 0, 0.01);
    EXPECT_LT(glm::distance(CentreOf(*still), CentreOf(*Frame)), 0.01f) << "centred";

    const QImage posted = View->GenerateAnnotatedSnapshot();
    ASSERT_EQ(posted.size(), QSize(1280, 720)) << "as large as the window";
    SavePicture("annotation-fitted-still", posted);
    // Enlarged to the window, the still is 960 pixels wide between the background at its sides.
    const std::string bike = BIKE.name().toStdString();
    for (const auto& [x, colour] : {std::pair(140, Background()), {180, bike}, {1100, bike}, {1140, Background()}})
        EXPECT_EQ(ColourAt(posted, {x, 600}), colour) << x;
    EXPECT_TRUE(IsMarkedNear(posted, InPicture(*Frame, posted, CircleCentre + Vector2(30, 0))));
    EXPECT_EQ(ColourAt(posted, InPicture(*Frame, posted, CircleCentre)), bike) << "the circle is a ring";
}

TEST_F(AnnotationView, PostsTheMarksOnTheBackgroundWhenThereIsNoStill) {
    OpenAndCircle(false);
    const QImage posted = View->GenerateAnnotatedSnapshot();
    ASSERT_EQ(posted.size(), QSize(1280, 720)) << "as large as the window";
    SavePicture("annotation-without-still", posted);
    EXPECT_TRUE(IsMarkedNear(posted, InPicture(*Frame, posted, CircleCentre + Vector2(30, 0))));
    EXPECT_EQ(ColourAt(posted, InPicture(*Frame, posted, CircleCentre)), Background());
}

} // namespace
} // namespace Orvex::Testing
