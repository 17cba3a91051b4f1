/*
 * Drives the showroom's view controller through stepped frames and checks what comes out: camera
 * poses, flight times, scene textures and the textures given to a bike's material. The fixture
 * builds a new stage on a small landscape screen before each test. Stepping frames moves the
 * controller on, while DrawSchedule::DrawChanged makes the cameras draw, so the tests that read
 * textures step first and draw afterwards. RenderSettings and VideoBackground are shared by the
 * whole process, so the tests that change them put them back at their end.
 */
#include "showroom/view/ViewController.h"

#include "platform/device/Screen.h"
#include "platform/render/DrawSchedule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/VideoBackground.h"
#include "platform/scene/Scene.h"
#include "tests/platform/TestGlb.h"
#include "tests/support/Driver.h"

#include "platform/render/bundle/AssetBundle.h"

namespace Orvex::Testing {
namespace {

using Bikes::View::Components::Cameras::CameraTransform;
using Bikes::View::Components::Viewcontroller::SceneTextures;
using Bikes::View::Components::Viewcontroller::ViewController;
using Bikes::View::Enums::RenderingMode;
using Mode = Bikes::View::Enums::InteractionMode;

class View : public testing::Test {
protected:
    View() {
        // The size is set before the stage is made because the expected distances depend on the
        // screen's shape: about 3.876 at 160 x 90, but more than 5.5 at 181 x 320.
        Screen::Resize(160, 90);
        LoadQml("import Orvex.Showroom\nShowroomStage {}");
        _View = ViewController::Create();
        _View->TransitionComplete.Add([this] { ++_Arrivals; });
        StepFrames();
    }

    /// How long the running flight takes.
    float Arrive() {
        // StepUntil tests its condition before it steps, so a mode change that starts no flight
        // gives 0. Otherwise the answer is only as fine as a frame.
        const double start = Time::Now();
        EXPECT_TRUE(StepUntil([this] { return !_View->IsInTransition(); }));
        return float(Time::Now() - start);
    }

    // Asks for the active camera at each call, so it keeps up when the controller switches cameras
    // during a test.
    Vector3 Eye() const { return _View->ActiveRenderCamera()->Node().Position(); }

    /// The scene textures are made with the first bike.
    void ShowABike() {
        _View->SetBikeInstance(SceneObject::Create<Node3D>("Bike"));
        StepFrames();
    }

    ViewController* _View;
    int _Arrivals = 0;
};

TEST_F(View, FollowsTheScreenWithItsTexturesAndItsDistance) {
    int announced = 0;
    _View->SceneTextureChanged.Add([&] { ++announced; });
    EXPECT_NEAR(_View->ActiveCameraTransform()->TargetDistance(), 3.876f, 0.01f);
    EXPECT_FALSE(_View->SceneTexture()) << "Made before there was anything to draw";
    ShowABike();
    EXPECT_EQ(announced, 1);

    Screen::Resize(181, 320);
    StepFrames(3);
    DrawSchedule::Instance().DrawChanged();
    EXPECT_EQ(announced, 2);
    // The height is held at 480 and the width follows the screen: 181 * 480 / 320 = 271.5, rounded
    // to 272. The blurred texture has a quarter of each side, 68 x 120.
    EXPECT_EQ(_View->SceneTexture()->Size(), QSize(272, 480));
    EXPECT_EQ(_View->BlurredSceneTexture()->Size(), QSize(68, 120));
    EXPECT_NEAR(_View->DefaultCameraTransform(true, 0.9f)->TargetDistance(), 6.85f, 0.01f);
    EXPECT_GT(_View->ActiveCameraTransform()->TargetDistance(), 5.5f);
}

// The blur is dear, so it is made only while something shows it, but then at once, even of a scene at rest.
TEST_F(View, BlursTheSceneOnlyWhileTheBlurIsShown) {
    ShowABike();
    RenderSettings& settings = RenderSettings::Instance();
    const auto blurred = [this] { return _View->BlurredSceneTexture()->Revision(); };
    const auto blurredAfterADraw = [&] {
        // Asks for a new draw even though nothing in the scene has moved, so that an unchanged
        // revision afterwards speaks about the blur and not about an idle camera.
        _View->ActiveRenderCamera()->Invalidate();
        StepFrames();
        DrawSchedule::Instance().DrawChanged();
        return blurred();
    };
    const auto hidden = blurredAfterADraw();
    EXPECT_EQ(blurredAfterADraw(), hidden) << "Blurred while nothing showed it";

    settings.EnableKeyword(SceneTextures::BLUR_SHOWN);
    const auto shown = blurredAfterADraw();
    EXPECT_NE(shown, hidden);
    EXPECT_NE(blurredAfterADraw(), shown) << "Not blurred again with the next draw";

    settings.DisableKeyword(SceneTextures::BLUR_SHOWN);
    const auto atRest = blurredAfterADraw();
    settings.EnableKeyword(SceneTextures::BLUR_SHOWN);
    // Neither Invalidate nor DrawChanged is called after the keyword is set, so a new revision
    // must come from the frame step alone.
    StepFrames();
    EXPECT_NE(blurred(), atRest) << "A scene drawn while the blur was hidden was not caught up";
    settings.DisableKeyword(SceneTextures::BLUR_SHOWN);
}

// A frame at rest gives the cameras nothing, but one that something else has moved or refocused gets its pose back.
TEST_F(View, PutsBackACameraThatSomethingElseMoved) {
    ShowABike();
    Camera& camera = *_View->ActiveRenderCamera();
    const Vector3 eye = Eye();
    const float lens = camera.FieldOfView();
    StepFrames(2);
    camera.Node().SetPosition(eye + Vector3(1, 0, 0));
    camera.SetFieldOfView(lens + 10);
    StepFrames();
    EXPECT_LT(glm::distance(Eye(), eye), 1e-4f);
    EXPECT_EQ(camera.FieldOfView(), lens);
}

TEST_F(View, FliesBetweenModesInTheirOwnTimes) {
    // The order matters, as the time depends on the mode that is left as well as the one entered:
    // Configuration takes 1.1 s as the first flight but 0.5 s from Feature. Each time may be off
    // by three frames, 0.05 s.
    const std::pair<Mode, float> flights[] = {{Mode::Configuration, 1.1f}, {Mode::Explore, 1.3f}, {Mode::Feature, 0.7f},
                                              {Mode::Configuration, 0.5f}, {Mode::None, 0},       {Mode::Explore, 2}};
    for (const auto& [mode, seconds] : flights) {
        _View->SetInteractionMode(mode);
        EXPECT_NEAR(Arrive(), seconds, 3 * FRAME) << int(mode);
    }
    // The last flight already ended in Explore, so asking for it again must start nothing.
    _View->SetInteractionMode(Mode::Explore);
    EXPECT_FALSE(_View->IsInTransition());
    EXPECT_LT(glm::distance(Eye(), _View->DefaultCameraTransform(true, 0.9f)->Position()), 1e-3);
}

TEST_F(View, ASecondFlightStartsWhereTheFirstHasGotToAndAloneArrives) {
    const auto closeUp = std::make_shared<CameraTransform>();
    closeUp->SetPosition({-2, 1, 2});
    _View->SetInteractionMode(Mode::Feature, closeUp);
    Advance(0.3f);
    const Vector3 underWay = Eye();

    _View->SetInteractionMode(Mode::Explore, nullptr);
    // One millisecond leaves the new flight no time to travel, so an eye more than 0.05 away would
    // mean that it had jumped to another starting point.
    StepFrames(1, 0.001f);
    EXPECT_LT(glm::distance(Eye(), underWay), 0.05f);
    Advance(1);
    // Both flights have had time to end by now, so a count of one shows that the interrupted
    // flight does not announce an arrival of its own.
    EXPECT_EQ(_Arrivals, 1);
    EXPECT_FALSE(Scene::Find("FeatureInteractionCamera")->IsActive());
}

TEST_F(View, InARTheVideoShowsBehindTheBikeAndLightsIt) {
    TestGlb glb("Bike");
    glb.AddSquare("Part", {{"pbrMetallicRoughness", {{"metallicFactor", 0}}}}, {0, 0.65f, 0});
    Node3D* bike = AssetBundle::Read(glb.Save())->Instantiate("Bike", nullptr);
    Material& material = *bike->Find<MeshRenderer>("Part")->Primitives()[0].Material;
    material.SetFloat(Material::REFLECTION_LOD, 3.5f);
    material.SetFloat(Material::BASE_REFLECTION_LOD, 12);
    _View->SetBikeInstance(bike);

    QImage frame(64, 48, QImage::Format_RGB32);
    frame.fill(Qt::green);
    const auto video = std::make_shared<RenderTexture>(frame.size());
    video->Upload(frame);
    VideoBackground::Instance().SetTexture(video);
    _View->SetRenderingMode(RenderingMode::AR);
    // The new mode takes hold in the frames that follow, so the previous camera is still the
    // active one right after the call.
    EXPECT_EQ(_View->ActiveRenderCamera()->Name(), "ExploreRenderCamera");
    StepFrames(2);
    DrawSchedule::Instance().DrawChanged();

    EXPECT_EQ(_View->ActiveRenderCamera()->Name(), "ARRenderCamera");
    EXPECT_EQ(material.GetTexture(Material::AR_REFLECTION_TEXTURE)->Width(), 32);
    EXPECT_EQ(material.GetTexture(Material::AR_BASE_REFLECTION_TEXTURE)->Width(), 2);
    const QImage picture = _View->SceneTexture()->ReadPixels();
    const QColor onBike = picture.pixelColor(picture.rect().center());
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::green));
    // The video is pure green, without any red. Green at more than twice the red shows its light
    // on the part, and some red shows that the part itself is seen here, not the video behind it.
    EXPECT_GT(onBike.green(), 2 * onBike.red());
    EXPECT_GT(onBike.red(), 0);

    VideoBackground::Instance().SetTexture(nullptr);
    _View->SetRenderingMode(RenderingMode::Explore);
    StepFrames(2);
    DrawSchedule::Instance().DrawChanged();
    // A whole pixel of 0 has no alpha either, so the background is transparent again and not just
    // black.
    EXPECT_EQ(_View->SceneTexture()->ReadPixels().pixel(2, 2), 0u);
    EXPECT_FALSE(material.GetTexture(Material::AR_LIGHTING_TEXTURE));
}

} // namespace
} // namespace Orvex::Testing
