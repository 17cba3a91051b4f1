/*
 * Checks the showroom's rendering helpers by what they draw or report: camera blends, blur,
 * movement detection, the explore background, the scene picture and the fade between configuring
 * and exploring. Simulated time is stepped by hand, and the tests then read pixels, events or
 * alpha values. Draw runs the scheduled drawing before it reads the texture, so the pixels match
 * the current state.
 */
#include "platform/device/Screen.h"
#include "platform/math/Rotation.h"
#include "platform/render/DrawSchedule.h"
#include "platform/render/RenderSettings.h"
#include "showroom/hints/ConfigureExploreFadeComponent.h"
#include "showroom/image/SceneImageContainer.h"
#include "showroom/rendering/BlurEffect.h"
#include "showroom/rendering/CameraBlendComponent.h"
#include "showroom/rendering/DetectCameraMovementComponent.h"
#include "showroom/rendering/ExploreBackgroundComponent.h"
#include "showroom/rendering/ScreenGrabber.h"
#include "showroom/view/SceneTextures.h"
#include "tests/support/Driver.h"

namespace Orvex::Testing {
namespace {

using namespace Bikes::View::Components;
using namespace Bikes::View::Components::ViewController;

Camera& MakeCamera(QColor aBackground = Qt::transparent) {
    auto* camera = SceneObject::Create<Node3D>("Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor(aBackground);
    return *camera;
}

QImage Draw(const RenderTexture& aTarget) {
    DrawSchedule::Instance().DrawChanged();
    return aTarget.ReadPixels();
}

TEST(CameraBlend, FadesOverReversesAndHandsOnTheTarget) {
    const auto target = std::make_shared<RenderTexture>(QSize(8, 8));
    Camera& red = MakeCamera(Qt::red);
    Camera& blue = MakeCamera(Qt::blue);
    red.SetTargetTexture(target);
    auto* blend = SceneObject::Create("Blend")->AddComponent<CameraBlendComponent>();

    blend->StartBlend(red, blue, 1);
    StepFrames(3, 0.1f);
    // Asking again for the blend that is under way must not restart it. After 0.3 seconds
    // SmoothStep gives 0.216, so blue is at about 55 of 255.
    blend->StartBlend(red, blue, 1);
    EXPECT_NEAR(qBlue(Draw(*target).pixel(4, 4)), 255 * SmoothStep(0, 1, 0.3f), 2);

    blend->StartBlend(blue, red, 1);
    // Turning round keeps the picture as it is: 0.3 of the way to blue is the same as 0.7 of the
    // way to red.
    EXPECT_NEAR(blend->CurrentBlend(), 0.7f, 1e-5);
    StepFrames(11, 0.1f);
    EXPECT_FALSE(blend->ActiveCamera());
    EXPECT_FALSE(blue.Object()->IsActive());
    EXPECT_EQ(Draw(*target).pixelColor(4, 4), QColor(Qt::red));
}

TEST(Blur, EndsInTheTargetAfterAnyNumberOfPasses) {
    QImage halves(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            halves.setPixelColor(x, y, x < 32 ? Qt::black : Qt::white);
    RenderTexture source(halves.size());
    source.Upload(halves);

    Utils::BlurEffect blur;
    int spilled = -1;
    for (blur.Iterations = 0; blur.Iterations <= 4; ++blur.Iterations) {
        RenderTexture target({16, 16});
        blur.DoBlur(source, target);
        // The edge at column 32 of 64 falls on column 8 of 16, so column 7 is the last dark one.
        // Each further pass has to make it brighter than the one before. Starting from -1 lets the
        // run without passes succeed even if the pixel is still black.
        const int besideEdge = qGray(target.ReadPixels().pixel(7, 8));
        EXPECT_GT(besideEdge, std::exchange(spilled, besideEdge)) << blur.Iterations;
    }
}

TEST(CameraMovement, ReportsATurnAndItsEndOnce) {
    Camera& camera = MakeCamera();
    auto* detector = camera.Object()->AddComponent<DetectCameraMovementComponent>();
    QString heard;
    detector->CameraMoving.Add([&] { heard += "moving "; });
    detector->CameraSteady.Add([&] { heard += "steady "; });

    for (int frame = 0; frame < 60; ++frame) {
        // An even turn of 50 degrees per second has to be announced once and not in each frame.
        // Its end is reported between half a second and a full second after the last movement.
        camera.Node().SetRotation(FromEuler({0, 50 * FRAME * float(frame), 0}));
        StepFrames();
    }
    Advance(0.5f);
    EXPECT_EQ(heard, "moving ");
    Advance(0.5f);
    EXPECT_EQ(heard, "moving steady ");
}

TEST(ExploreBackground, LiesBehindThePictureWhereThePoseSays) {
    Screen::Resize(40, 20);
    Camera& camera = MakeCamera();
    camera.Node().SetPosition({0, 0, -7});
    camera.SetTargetTexture(std::make_shared<RenderTexture>(QSize(60, 30)));
    camera.Object()->AddComponent<ExploreBackgroundComponent>();
    auto* grabber = camera.Object()->AddComponent<ScreenGrabber>();
    std::vector<QImage> grabs;
    grabber->OnScreenGrab.Add([&](const QImage& aPicture) { grabs.push_back(aPicture); });
    grabber->IsDebug = true;
    grabber->SetIsGrabbing(true);
    StepFrames();

    const Matrix4 placement = ExploreBackgroundComponent::PlacementFor(camera);
    EXPECT_NEAR(placement[0][0], 0.9f * 2.175f / 1.8f, 1e-4);
    EXPECT_NEAR(placement[1][1], 0.9f * 2.15f, 1e-4);
    // The first index is the column, so placement[3][0] is the shift along x: 1.0875 * 0.04, about
    // 0.044.
    EXPECT_NEAR(placement[3][0], placement[0][0] * 0.04f, 1e-4);
    EXPECT_GT(qAlpha(Draw(*camera.TargetTexture()).pixel(30, 15)), 250);

    // Rendering once more must not bring a second grab. The picture has the size of the screen, 40
    // x 20, and not the 60 x 30 of the camera's target.
    camera.Render(*camera.TargetTexture());
    ASSERT_EQ(grabs.size(), 1u);
    EXPECT_EQ(grabs[0].size(), QSize(40, 20));
}

TEST(SceneImage, FadesItsVignetteAndBackdropAndKeepsThePictureForAnUnknownIndex) {
    SceneObject* picture = LoadQml("import Orvex.Showroom\nUICanvas { ShowroomPicture {} }");
    auto* container = picture->GetComponentInChildren<ReviewTool::View::Mediators::SceneImageContainer>();
    SceneImage& image = *container->SceneImage();

    const auto asksForBlur = [] {
        return RenderSettings::Instance().IsKeywordEnabled(Viewcontroller::SceneTextures::BLUR_SHOWN);
    };
    image.SetVignetteEffect(1, 0.75f, 0.6f);
    StepFrames(3, 0.1f);
    EXPECT_TRUE(asksForBlur());
    // The new fade has to start from the 0.75 reached so far, without a jump, and end at exactly
    // 0.5.
    image.SetVignetteEffect(0.5f, 1, 0.5f);
    EXPECT_NEAR(image.VignetteAmount(), 0.75f, 1e-3);
    Advance(0.6f);
    EXPECT_EQ(image.VignetteAmount(), 0.5f);
    EXPECT_FALSE(asksForBlur());

    const QImage city = container->SetBackgroundImage(0);
    const QImage racing = container->SetBackgroundImage(1);
    EXPECT_NE(racing, city);
    for (const int index : {-1, 3})
        EXPECT_EQ(container->SetBackgroundImage(index), racing);

    container->SetTechBackground();
    Advance(0.6f);
    EXPECT_LT(qGray(container->PaintBackdrop({8, 8}).pixel(4, 4)), 80);
    container->SetRegularBackground();
    Advance(0.6f);
    EXPECT_GT(qGray(container->PaintBackdrop({8, 8}).pixel(4, 4)), 220);
}

TEST(ConfigureExploreFade, FollowsTheDragAndAlwaysComesBack) {
    auto* panel = SceneObject::Create<Element>("Panel");
    auto* fade = panel->AddComponent<ConfigureExploreFadeComponent>();
    fade->SetConfigureExploreFraction(0.5f);
    // 1 / 16 is 0.5 to the fourth power, so the panel fades much faster than the drag moves. A
    // float holds the value exactly, which allows the strict comparison.
    EXPECT_EQ(panel->Alpha(), 1.0f / 16);

    fade->StartConfigureExplore();
    fade->StopConfigureExplore();
    Advance(0.3f);
    // The return begun by the stop is still running here. Starting again has to cancel it, or it
    // would lift the alpha above 0 once more.
    fade->StartConfigureExplore();
    fade->SetConfigureExploreFraction(0);
    Advance(1);
    EXPECT_EQ(panel->Alpha(), 0);
    EXPECT_FALSE(panel->AcceptsInput());

    fade->StopConfigureExplore();
    // Deactivating cuts the return short, so the panel has to be fully visible and usable as soon
    // as it is active again, before a frame has passed.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(panel->Alpha(), 1);
    EXPECT_TRUE(panel->AcceptsInput());
}

} // namespace
} // namespace Orvex::Testing
