/*
 * Renders small scenes off screen and checks pixels, files and log lines for lighting, shader
 * switches, product captures and the frame rate display. In the Studio fixture AddSquare puts a
 * plain surface in front of the camera, and Seen reads one pixel of a 64 by 64 picture. Capture
 * scripts sit on the camera's object and are started by Trigger, after which Captures lists the
 * images in the folder above the working one.
 */
#include <QDir>

#include "platform/math/Rotation.h"
#include "platform/render/ContactShadow.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/bundle/AssetBundle.h"
#include "platform/ui/ImageElement.h"
#include "showroom/lighting/LightMesh.h"
#include "showroom/lighting/LightingSettings.h"
#include "showroom/tools/FrameRateDisplay.h"
#include "showroom/tools/ScreenShotScriptReview.h"
#include "showroom/tools/TestShaders.h"
#include "tests/platform/TestGlb.h"
#include "tests/support/Driver.h"

namespace Orvex::Testing {
namespace {

using namespace AssetProject;
using namespace DeveloperTools;
using testing::ElementsAre;

QImage Filled(QColor aColor) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(aColor);
    return picture;
}

Cubemap Uniform(QColor aColor) {
    const QImage face = Filled(aColor);
    return MakeCubemap({face, face, face, face, face, face});
}

/// A camera three metres in front of the origin, and a working folder inside the test's own, where captures land.
class Studio : public testing::Test {
protected:
    // The scripts write to the parent of the current folder, so working one level down keeps their
    // files inside the sandbox. The folder has to exist before setCurrent can enter it.
    void SetUp() override {
        _Camera->Node().SetPosition({0, 0, -3});
        QDir().mkpath(Sandbox::Folder() + "/work");
        QDir::setCurrent(Sandbox::Folder() + "/work");
    }

    // The current folder belongs to the whole process. Unless it is put back, later tests would
    // start in this one's folder.
    void TearDown() override { QDir::setCurrent(_FormerFolder); }

    /// Answers the material of a new square at the origin.
    static std::shared_ptr<Material> AddSquare(const QString& aName, const Surface& aSurface,
                                               QQuickItem* aParent = nullptr) {
        TestGlb glb("Square");
        glb.AddSquare("Square", TestGlb::Json::object());
        Node3D* square = AssetBundle::Read(glb.Save())->Instantiate(aName, aParent);
        auto* renderer = square->GetComponentInChildren<MeshRenderer>();
        const auto material = std::make_shared<Material>(aName, aSurface);
        // The renderer from the file stays but is switched off. A second one on the root draws the
        // same mesh with the given material, which the caller shares and can go on changing.
        renderer->SetEnabled(false);
        square->AddComponent<MeshRenderer>(std::vector<Primitive>{{renderer->Primitives().front().Mesh, material}});
        return material;
    }

    template <class Script>
    Script& AddScript(QSize aSize) const {
        auto* script = _Camera->Object()->AddComponent<Script>();
        script->Width = aSize.width();
        script->Height = aSize.height();
        return *script;
    }

    static void Trigger(ScreenShotScript& aScript) {
        // The script notices this flag while frames run, so the capture is there only after the
        // steps.
        aScript.TakeScreenShot = true;
        StepFrames(2);
    }

    static QStringList Captures() { return QDir("..").entryList({"*.png"}, QDir::Files, QDir::Name); }

    QColor Seen(QPoint aPixel = {32, 32}) const {
        RenderTexture target({64, 64});
        _Camera->Render(target);
        return target.ReadPixels().pixelColor(aPixel);
    }

    const QString _FormerFolder = QDir::currentPath();
    Camera* _Camera = SceneObject::Create<Node3D>("Camera")->AddComponent<Camera>();
};

TEST_F(Studio, EachLayerOfAMaterialGetsTheReflectionOfItsShininess) {
    const LightingSettings settings{Uniform(Qt::white), {{Uniform(Qt::red), 0.9f}, {Uniform(Qt::blue), 0.5f}}};
    const std::vector materials{std::make_shared<Material>("Paint", Surface{.Roughness = 0.5f, .Clearcoat = 1}),
                                std::make_shared<Material>("Rubber", Surface{}),
                                std::make_shared<Material>("Display", Surface{.IsUnlit = true})};
    settings.ApplyTo(materials);

    // A roughness of 0.5 leaves the base a shininess of 0.5, so it gets the blue map, while the
    // clearcoat gets the one for 0.9. The default surface takes the light map and no reflection.
    EXPECT_EQ(materials[0]->GetTexture("_Cube"), settings.ReflectionMaps[0].Cubemap);
    EXPECT_EQ(materials[0]->GetTexture("_BaseCube"), settings.ReflectionMaps[1].Cubemap);
    EXPECT_EQ(materials[1]->GetTexture("_LightCube"), settings.LightingMap);
    EXPECT_FALSE(materials[1]->GetTexture("_Cube") || materials[1]->HasProperty("_BaseCube"));
    EXPECT_TRUE(LightingSettings::AppliesTo(*materials[1]));
    EXPECT_FALSE(LightingSettings::AppliesTo(*materials[2]));
}

TEST_F(Studio, AMirrorShowsTheFaceOfTheCubeThatLiesBehindTheCamera) {
    QImage behind = Filled(Qt::green).scaled(32, 32);
    // The first 32 * 16 pixels are the top 16 rows, so this face is red above and green below,
    // which gives away a picture that is upside down. The other five faces are blue and would show
    // up if the wrong one were used.
    for (int pixel = 0; pixel < 32 * 16; ++pixel)
        behind.setPixelColor(pixel % 32, pixel / 32, Qt::red);
    const QImage other = Filled(Qt::blue).scaled(32, 32);
    const LightingSettings settings{Uniform(Qt::black),
                                    {{MakeCubemap({other, other, other, other, other, behind}), 0}}};
    settings.ApplyTo(*AddSquare("Mirror", {.Metalness = 1, .Roughness = 0}));

    const QColor above = Seen({32, 26});
    const QColor below = Seen({32, 38});
    EXPECT_GT(above.red(), above.green() + above.blue() + 150);
    EXPECT_GT(below.green(), below.red() + below.blue() + 150);
}

TEST_F(Studio, ALampLightsTheSceneAndItsBulbFollowsIt) {
    AddSquare("Wall", {.BaseColor = {0.2f, 0.2f, 0.2f, 1}});
    const QColor unlit = Seen();
    auto* lamp = SceneObject::Create<Node3D>("Lamp");
    lamp->SetPosition({1, 0, -1});
    auto* light = lamp->AddComponent<PointLight>();
    light->Color = Qt::red;
    light->Intensity = 4;
    light->Range = 20;
    auto* bulb = lamp->AddComponent<LightMesh>();
    bulb->LightMaterial = std::make_shared<Material>("Bulb", Surface{.IsUnlit = true});
    StepFrames();
    EXPECT_GT(Seen().red(), unlit.red() + 20);
    EXPECT_NEAR(Seen().green(), unlit.green(), 10);
    // The lamp stands two units ahead of the camera and to its right, which puts the bulb near
    // pixel 59, clear of the wall.
    EXPECT_GT(Seen({59, 32}).red(), Seen({59, 32}).green() + 150);
    EXPECT_FLOAT_EQ(lamp->Find<Node3D>("Bulb")->LocalScale().x, 0.4f);

    // A new LightMaterial has to reach the bulb with the next frame. The renderer wears a copy
    // that carries _Multiplier, so the caller's material stays as it was, and a frame in which
    // nothing changes must not write to the copy again.
    bulb->LightMaterial = std::make_shared<Material>(*bulb->LightMaterial);
    StepFrames();
    const Material& worn = *lamp->GetComponentInChildren<MeshRenderer>()->Primitives().front().Material;
    const int revision = worn.Revision();
    StepFrames();
    EXPECT_EQ(worn.Revision(), revision);
    EXPECT_EQ(worn.GetFloat("_Multiplier"), 100);
    EXPECT_FALSE(bulb->LightMaterial->HasProperty("_Multiplier"));

    bulb->SetEnabled(false);
    EXPECT_EQ(Seen({59, 32}).alpha(), 0);
}

TEST_F(Studio, TheShaderSwitchesEndWithTheirBehaviour) {
    AddSquare("Wall", {});
    const QColor studioLit = Seen();
    auto* switches = _Camera->Object()->AddComponent<TestShaders>();
    switches->LightingTexture = Uniform(Qt::blue);
    StepFrames();
    switches->ToggleMobile();
    switches->ToggleAR();
    StepFrames();
    EXPECT_EQ(RenderSettings::Instance().MaximumShaderLod(), 250);
    EXPECT_GT(Seen().blue(), Seen().red() + 100);

    // The switches act on global render settings, so destroying the behaviour has to undo them at
    // once: no frame is stepped before the pictures are compared.
    switches->Destroy();
    EXPECT_EQ(Seen(), studioLit);
    EXPECT_THAT(Sandbox::Log().filter("Set "), ElementsAre("Set mobile: False", "Set mobile: True", "Set AR: True",
                                                           "Set mobile: False", "Set AR: False"));
}

TEST_F(Studio, AProductShotIsClearBehindAndPartlySoThroughGlass) {
    AddSquare("Glass", {.BaseColor = {0, 0, 1, 0.4f}, .AlphaMode = Surface::Alpha::Blend, .IsUnlit = true});
    _Camera->SetBackgroundColor(Qt::green);
    auto& script = AddScript<ScreenShotScript>({40, 30});
    Trigger(script);
    ASSERT_THAT(Captures(), testing::SizeIs(1));
    EXPECT_THAT(Captures()[0].toStdString(), testing::MatchesRegex("Screen Shot ....-..-.. at ..\\...\\...\\.png"));
    const QImage shot("../" + Captures()[0]);
    // Captures are twice the set size, so 40 x 30 gives 80 x 60. Glass with an alpha of 0.4 leaves
    // 0.4 * 255 = 102 in the file, and the green background must not show.
    EXPECT_EQ(shot.size(), QSize(80, 60));
    EXPECT_EQ(shot.pixelColor(2, 2).alpha(), 0);
    EXPECT_NEAR(shot.pixelColor(40, 30).alpha(), 102, 3);
    EXPECT_GT(shot.pixelColor(40, 30).blue(), 200);

    Trigger(script);
    // Doubled, this is 200000 pixels wide. The capture is refused with a log line and leaves no
    // third file, and the camera must still have its background colour afterwards.
    script.Width = 100'000;
    Trigger(script);
    EXPECT_EQ(Captures().size(), 2);
    EXPECT_TRUE(Sandbox::HasLogged("cannot be captured: No texture can be 200000 x 60"));
    EXPECT_EQ(_Camera->BackgroundColor(), Qt::green);
}

TEST_F(Studio, EveryCaptureOfASeriesHasAFileOfItsOwn) {
    auto& script = AddScript<ScreenShotScriptReview>({8, 8});
    script.BikeRoot = SceneObject::Create<Node3D>("Bikes");
    // Floor stays visible and gets no picture of its own. The name ../Outside would lead out of
    // the capture folder, so no file may appear there.
    for (const char* name : {"Floor", "A", "../Outside", "B"})
        AddSquare(name, {.IsUnlit = true}, script.BikeRoot);
    script.SingleShot = true;
    Trigger(script);
    EXPECT_THAT(Captures(), ElementsAre("A_0.png", "B_0.png"));
    EXPECT_FALSE(QFile::exists("../../Outside_0.png"));
    EXPECT_TRUE(Scene::Find("Floor")->IsActive() && !Scene::Find("A")->IsActive());

    // Now a single bike is taken from several sides: the files of B add up to eight, while A keeps
    // the one it had.
    script.SingleShot = false;
    script.SingleBike = true;
    Trigger(script);
    EXPECT_EQ(Captures().filter("B_").size(), 8);
    EXPECT_EQ(Captures().filter("A_").size(), 1);
    EXPECT_NEAR(ToEuler(script.BikeRoot->Rotation()).y, 130, 0.01);
}

TEST_F(Studio, ATurntableShowsABikeFromEverySide) {
    const QString bundles = ORVEX_SAMPLE_DIR "/app-data/dist/Assets/1/Linux/";
    const auto bundle = AssetBundle::Read(bundles + "Korvath.glb");
    bundle->TakeMaterialsFrom(*AssetBundle::Read(bundles + "materials.glb"));
    auto& script = AddScript<ScreenShotScriptReview>({320, 200});
    script.BikeRoot = SceneObject::Create<Node3D>("Bikes");
    SceneObject::Create<Node3D>("Floor", script.BikeRoot)->AddComponent<ContactShadow>();
    // Parts of the model that are not in this list are switched off before the pictures are taken.
    const QStringList parts{"Chassis", "Body_copper", "Trim_Standard", "Seat", "Pillion", "Exhaust", "TallScreen"};
    for (SceneObject* part : bundle->Instantiate("Korvath", script.BikeRoot)->Children())
        part->SetActive(parts.contains(part->Name()));
    _Camera->Node().SetPosition({0, 1.2f, -3.8f});
    _Camera->Node().SetRotation(FromEuler({9, 0, 0}));
    _Camera->SetFieldOfView(30);
    script.Turntable = true;
    script.TurntableSteps = 3;
    Trigger(script);

    // The test stops here if a file is missing, because comparing images that failed to load would
    // say nothing about the turning.
    ASSERT_THAT(Captures(), ElementsAre("Korvath_0.png", "Korvath_1.png", "Korvath_2.png"));
    EXPECT_NE(QImage("../Korvath_0.png"), QImage("../Korvath_1.png"));
    EXPECT_NE(QImage("../Korvath_1.png"), QImage("../Korvath_2.png"));

    ShowWindow(640, 400);
    auto* view =
        LoadQml("Panel { anchors.fill: parent; color: Theme.line; Picture { name: 'Shot'; anchors.fill: parent } }");
    view->Find<ImageElement>("Shot")->SetPicture(QImage("../Korvath_0.png"));
    Screenshot("widgets/product-shot");
}

TEST(FrameRateDisplay, ShowsTheSmoothedFrameTimeWhileItIsOn) {
    ShowWindow();
    auto* display = LoadQml("Panel { anchors.fill: parent }")->AddComponent<FrameRateDisplay>();
    StepFrames(1, 0.02f);
    // The first frame moves the shown time a tenth of the way from 0 to 20 ms, which gives 2.0 ms
    // and 1000 / 2 = 500 fps. After a hundred more frames at that rate less than 0.001 ms is left,
    // so the text reads 20.0 ms.
    EXPECT_THAT(ShownTexts(), ElementsAre("2.0 ms (500 fps)"));
    StepFrames(100, 0.02f);
    EXPECT_THAT(ShownTexts(), ElementsAre("20.0 ms (50 fps)"));
    Screenshot("widgets/frame-rate");
    display->SetEnabled(false);
    EXPECT_TRUE(ShownTexts().isEmpty());
}

} // namespace
} // namespace Orvex::Testing
