/*
 * Draws small models and compares pixels of the result. A test describes squares in a TestGlb,
 * which is saved, read back as a bundle and instantiated; the fixture's camera then draws into a
 * texture of 40 x 40 pixels that is read back as an image. Drawing goes through the shared
 * DrawSchedule, which renders only what has changed, and one test counts those draws. Render
 * settings are shared as well, so tests that change them put them back. The photographer is tested
 * apart, with a model and camera of its own.
 */
#include "tests/platform/TestGlb.h"

#include "platform/math/Rotation.h"
#include "platform/render/DrawSchedule.h"
#include "platform/render/Photographer.h"
#include "platform/render/PointLight.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/blit/BlitMaterial.h"
#include "tests/support/Driver.h"

namespace Orvex::Testing {
namespace {

// QRgb holds alpha in its highest byte, so both colours are opaque and a pixel that was never
// drawn matches neither.
constexpr QRgb RED = 0xFFFF0000;
constexpr QRgb BLUE = 0xFF0000FF;

/// The colour with each channel taken to none or full, so that the tone curve does not matter.
QRgb Rounded(const QImage& aPicture, int aX, int aY) {
    const QRgb pixel = aPicture.pixel(aX, aY);
    const auto round = [](int aChannel) { return aChannel > 127 ? 255 : 0; };
    return qRgba(round(qRed(pixel)), round(qGreen(pixel)), round(qBlue(pixel)), round(qAlpha(pixel)));
}

std::shared_ptr<RenderTexture> Filled(QColor aColor) {
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(aColor);
    auto texture = std::make_shared<RenderTexture>(picture.size());
    texture->Upload(picture);
    return texture;
}

/// A camera that sees the plane z = 0 from -2 to 2 on both axes, in 40 x 40 pixels.
class Render : public testing::Test {
protected:
    Render() {
        // With a field of view of 90 degrees, a distance of 2 shows 2 units to each side, so a
        // unit is 10 pixels. The point (1, 1, 0) falls on column (1 + 2) * 10 = 30 and row (2 - 1)
        // * 10 = 10.
        _Camera->Node().SetPosition({0, 0, -2});
        _Camera->SetFieldOfView(90);
        _Camera->SetTargetTexture(_Target);
    }

    static Node3D* Show(const TestGlb& aGlb) { return AssetBundle::Read(aGlb.Save())->Instantiate("Model", nullptr); }

    QImage Draw() const {
        // Brings the target up to date before it is read. If nothing has changed, the pixels of
        // the last drawing are returned.
        DrawSchedule::Instance().DrawChanged();
        return _Target->ReadPixels();
    }

    Camera* _Camera = SceneObject::Create<Node3D>("Camera")->AddComponent<Camera>();
    std::shared_ptr<RenderTexture> _Target = std::make_shared<RenderTexture>(QSize(40, 40));
};

TEST_F(Render, DrawsWhereTheCameraSaysAndLeavesTheRestTransparent) {
    TestGlb glb("Squares");
    // Far is 3 from the camera and Near 2, and 1.5 / 3 equals 1 / 2, so both centres fall on pixel
    // (30, 10). Near hides Far there until its layer is masked out.
    glb.AddSquare("Far", TestGlb::Unlit(0, 0, 1), {1.5f, 1.5f, -1});
    glb.AddSquare("Near", TestGlb::Unlit(1, 0, 0), {1, 1, 0});
    const int mirrored = glb.AddSquare("Mirrored", TestGlb::Unlit(0, 0, 1), {-1, 1, 0});
    // A negative scale reverses the winding of the triangles. The square must still count as
    // facing the camera and be drawn.
    glb.Document["nodes"][mirrored]["scale"] = {-1, 1, 1};
    const int turnedAway = glb.AddSquare("TurnedAway", TestGlb::Unlit(1, 0, 0), {-1, -1, 0});
    // The quaternion (0, 1, 0, 0) is half a turn about the y axis, so the camera sees the back of
    // the square, which is not drawn and leaves the pixel at 0.
    glb.Document["nodes"][turnedAway]["rotation"] = {0, 1, 0, 0};
    Node3D* model = Show(glb);

    const QImage picture = Draw();
    EXPECT_EQ(Rounded(picture, 30, 10), RED);
    EXPECT_EQ(Rounded(picture, 10, 10), BLUE);
    EXPECT_EQ(picture.pixel(10, 30), 0u);
    // Screen points count y from the bottom and carry the distance from the camera as z, hence
    // (30, 30, 2), while the same point is in row 10 of the picture, which counts from the top.
    EXPECT_LT(glm::distance(_Camera->WorldToScreenPoint({1, 1, 0}), Vector3(30, 30, 2)), 1e-3);
    EXPECT_LT(glm::distance(_Camera->ScreenToWorldPoint({30, 30, 2}), Vector3(1, 1, 0)), 1e-3);

    model->Find<Node3D>("Near")->SetLayer(Layer::ExploreOnly);
    _Camera->SetCullingMask(~MaskOf(Layer::ExploreOnly));
    EXPECT_EQ(Rounded(Draw(), 30, 10), BLUE);
}

TEST_F(Render, DrawsOnlyWhenThePictureWouldDiffer) {
    TestGlb glb("Square");
    glb.AddSquare("Part", TestGlb::Unlit(1, 0, 0));
    Node3D* model = Show(glb);
    auto* part = model->Find<MeshRenderer>("Part");
    PointLight* lamp = nullptr;
    int draws = 0;
    _Camera->PostRender.Add([&](RenderTexture&) { ++draws; });

    // The rows run in order on one scene and build on each other: the lamp made in one row is lit
    // in a later one, and the part is switched off last because nothing would be seen after it.
    const struct {
        const char* What;
        std::function<void()> Change;
        int Draws;
    } changes[] = {
        {"the first picture", [] {}, 1},
        {"the camera turning",
         [&] {
             _Camera->Node().SetRotation(FromEuler({0, 1, 0}));
         },
         1},
        {"the part's scale", [&] { part->Node().SetLocalScale(Vector3(2)); }, 1},
        {"the model moving with its part",
         [&] {
             model->SetLocalPosition({0.5f, 0, 0});
         },
         1},
        {"the material", [&] { part->Primitives()[0].Material->SetSurface({}); }, 1},
        {"the lens", [&] { _Camera->SetFieldOfView(80); }, 1},
        {"the background", [&] { _Camera->SetBackgroundColor(Qt::gray); }, 1},
        {"a lamp", [&] { lamp = SceneObject::Create<Node3D>("Lamp")->AddComponent<PointLight>(); }, 1},
        {"the lamp's light, which says nothing", [&] { lamp->Intensity = 2; }, 1},
        {"an object that nobody sees", [&] { SceneObject::Create<Node3D>("Aside"); }, 0},
        {"the quality", [] { RenderSettings::Instance().SetQualityLevel(0); }, 1},
        {"the target's size",
         [&] {
             _Target->Resize({20, 20});
         },
         1},
        {"the part switched off", [&] { part->Object()->SetActive(false); }, 1},
    };
    // After each change the scene is drawn, three frames pass and it is drawn again. A total of 1
    // therefore means that the change was noticed and that nothing was drawn again without need.
    for (const auto& [what, change, expectedDraws] : changes) {
        change();
        Draw();
        StepFrames(3);
        Draw();
        EXPECT_EQ(std::exchange(draws, 0), expectedDraws) << what;
    }
    // The settings outlive this test, so the quality lowered in the table is raised again for the
    // tests after it.
    RenderSettings::Instance().SetQualityLevel(RenderSettings::HIGHEST_QUALITY);
}

TEST_F(Render, AppliesVertexColoursAndTransparency) {
    TestGlb glb("Squares");
    glb.AddSquare("Tinted", {{"pbrMetallicRoughness", {{"metallicFactor", 0}}}}, {-1, 0, 0});
    // Six vertices of three numbers each, all blue, match the two triangles of the square. The
    // white base colour multiplied by them gives blue.
    glb.Document["meshes"][0]["primitives"][0]["attributes"]["COLOR_0"] =
        glb.AddAccessor({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}, 3);
    // An alpha of 0.5 over the transparent background gives about 0.5 * 255 = 128 in the picture.
    glb.AddSquare("Glass", {{"alphaMode", "BLEND"}, {"pbrMetallicRoughness", {{"baseColorFactor", {1, 1, 1, 0.5}}}}},
                  {1, 0, 0});
    Show(glb);

    const QImage picture = Draw();
    EXPECT_EQ(Rounded(picture, 10, 20), BLUE);
    EXPECT_NEAR(qAlpha(picture.pixel(30, 20)), 128, 3);
}

TEST_F(Render, LightsFromTheVideoWhileTheKeywordIsOn) {
    TestGlb glb("Square");
    glb.AddSquare("Part", {{"pbrMetallicRoughness", {{"metallicFactor", 0}}}});
    const auto room = Filled(Qt::red);
    Show(glb)->Find<MeshRenderer>("Part")->Primitives()[0].Material->SetTexture(Material::AR_LIGHTING_TEXTURE, room);

    RenderSettings::Instance().EnableKeyword(RenderSettings::AR_LIGHTING);
    const QImage inRoom = Draw();
    // The material keeps the same texture and only its contents turn from red to blue, so the
    // camera is told outright that its picture is out of date.
    Blit(*Filled(Qt::blue), *room);
    _Camera->Invalidate();
    const QImage inOtherRoom = Draw();
    // The keyword is shared by all drawing. It is switched off here because the last drawing below
    // must show the part white, without the room's light.
    RenderSettings::Instance().DisableKeyword(RenderSettings::AR_LIGHTING);

    EXPECT_EQ(Rounded(inRoom, 20, 20), RED);
    EXPECT_EQ(Rounded(inOtherRoom, 20, 20), BLUE);
    EXPECT_EQ(Rounded(Draw(), 20, 20), 0xFFFFFFFF);
}

TEST_F(Render, CapturesIntoAnotherTargetWithItsOwnAspect) {
    TestGlb glb("Square");
    glb.AddSquare("Part", TestGlb::Unlit(1, 0, 0), {3, 0, 0});
    Show(glb);

    // Twice as wide as high, this target shows 4 units to each side instead of 2. The square at x
    // = 3, outside the camera's own target, therefore lands on column (3 + 4) * 10 = 70.
    RenderTexture wide({80, 40}, {.AntiAliasing = 2});
    _Camera->Render(wide);
    // Blue is laid beneath what is already there, so it shows where the capture was transparent
    // and leaves the red square alone.
    Blit(*Filled(Qt::blue), wide, BlitBlend::Under);

    EXPECT_EQ(Rounded(wide.ReadPixels(), 70, 20), RED);
    EXPECT_EQ(Rounded(wide.ReadPixels(), 40, 20), BLUE);
    EXPECT_EQ(_Camera->Aspect(), 1);
    EXPECT_THROW(RenderTexture({1 << 20, 1}), std::runtime_error);
}

TEST(Photographer, KeepsTheLampsWithTheCameraAndShadesTheFloor) {
    TestGlb glb("Mirror");
    glb.AddSquare("Part", {{"pbrMetallicRoughness", {{"roughnessFactor", 0.2}}}}, {0, 0.5f, 0});
    Photographer photographer(*AssetBundle::Read(glb.Save()));
    const auto take = [&](float aYaw) {
        // The model turns by the same yaw as the camera, so the camera sees the same side each
        // time. If the lamps stayed behind, the greys would differ by more than the 6 allowed.
        photographer.Model().SetRotation(FromEuler({0, aYaw + 20, 0}));
        return photographer.Take({.Target = {0, 0.5f, 0}, .Pitch = -10, .Yaw = aYaw, .Distance = 1.5f}, {40, 40});
    };
    const QImage ahead = take(0);
    for (const float yaw : {60.0f, 135.0f})
        for (const int x : {10, 20, 30})
            EXPECT_NEAR(qGray(take(yaw).pixel(x, 20)), qGray(ahead.pixel(x, 20)), 6) << yaw;

    // Seen from straight above, the floor is shaded under the model, and the shade has faded to
    // full transparency at the corner of the picture.
    const QImage fromAbove = photographer.Take({.Target = Vector3(0), .Pitch = 90, .Yaw = 0, .Distance = 6}, {40, 40});
    EXPECT_GT(qAlpha(fromAbove.pixel(20, 20)), 60);
    EXPECT_EQ(qAlpha(fromAbove.pixel(1, 1)), 0);
}

} // namespace
} // namespace Orvex::Testing
