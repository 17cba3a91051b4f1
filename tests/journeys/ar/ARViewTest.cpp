/*
 * Checks what AR puts on the screen: the bike on its marker with a shadow, the room's light on it,
 * and a view that follows the device as it turns. A test films a scene or takes the default one,
 * starts AR and waits for the camera to arrive. Only then does it measure, either in the drawn
 * pixels or on the view's camera transform. StopAR waits for the camera to be off, so that one
 * test can run AR several times.
 */
#include "tests/journeys/ar/ARJourney.h"

#include "platform/device/Screen.h"
#include "showroom/view/ViewController.h"
#include "tests/support/HandHeldSensor.h"

using namespace Orvex;
using namespace Orvex::Testing;
using Bikes::View::Components::Cameras::CameraTransform;
using Bikes::View::Components::Viewcontroller::ViewController;
using Bikes::View::Enums::InteractionMode;

namespace {

class ARView : public ARJourney {
protected:
    static ViewController& View() { return *Scene::FindOfType<ViewController>(); }

    // The mode alone is not enough: it can already be the wanted one while the camera is still
    // moving, and positions read then would be passing values.
    void WaitForMode(InteractionMode aMode) const {
        WaitFor(
            "the camera to arrive", [&] { return View().InteractionMode() == aMode && !View().IsInTransition(); }, 20);
    }

    void StopAR() const {
        Tap("StopARButton");
        WaitFor(
            "the camera to stop", [] { return !IsCameraOn(); }, 20);
    }

    /// Where the middle of the bike is, from 0 at the left of the picture to 1 at its right.
    static float BikeAcrossTheScreen() {
        // The centre of the bike's bounds is projected and divided by the width, so x = 256 in a
        // picture 1024 wide gives 0.25. Out of the picture the result lies below 0 or above 1.
        const Camera& camera = *View().ActiveRenderCamera();
        return camera.WorldToScreenPoint(ViewController::BIKE_BOUNDS.Center).x / float(camera.PixelWidth());
    }

    /// The share of the AR picture that the bike's shadow darkens, found by drawing the picture also without it.
    static float ShareInShadow() {
        SceneObject& shadow = *Scene::Find("Morvane_baseplane");
        Camera& camera = *View().ActiveRenderCamera();
        // Both drawings use the same target and camera with no step of time between them, so the
        // shadow is the only thing that differs.
        RenderTexture picture(QSize(camera.PixelWidth(), camera.PixelHeight()));
        camera.Render(picture);
        const QImage withShadow = picture.ReadPixels();
        shadow.SetActive(false);
        camera.Render(picture);
        // The picture without the shadow is already drawn, so the plane can come back before the
        // pixels are read.
        shadow.SetActive(true);
        const QImage withoutShadow = picture.ReadPixels();
        // A difference of 12 or less is ignored: where the plain picture has a lightness of 100,
        // 87 counts as shaded and 88 does not.
        constexpr int DARKER = 12;
        int shaded = 0;
        for (int y = 0; y < withShadow.height(); ++y)
            for (int x = 0; x < withShadow.width(); ++x)
                shaded += withShadow.pixelColor(x, y).lightness() < withoutShadow.pixelColor(x, y).lightness() - DARKER;
        return float(shaded) / float(withShadow.width() * withShadow.height());
    }

    /// The mean colour of the middle of the screen, where the bike's engine is.
    static QColor BikeColour(const QImage& aScreen) {
        // A twelfth of each side, so 85 by 48 pixels of a 1024 by 576 screen. The rectangle starts
        // at the top left and has to be moved to the centre.
        QRect middle({}, aScreen.size() / 12);
        middle.moveCenter(aScreen.rect().center());
        // Smooth scaling down to a single pixel does the averaging.
        return aScreen.copy(middle).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    }
};

} // namespace

TEST_F(ARView, TheBikeStandsOnTheMarkerIsMovedAndPhotographed) {
    const auto& photos = Listen(OrvexBikesNotes::SHOW_SHARE_DIALOG);
    OpenBike();
    Screen::Resize(1024, 576);
    Advance(2.5f);
    Screenshot("ar/1-showroom");
    ASSERT_TRUE(FindShown("BikeSelector") && FindShown("TechButton"));
    Tap("StartARButton");
    // The showroom stays while the camera starts. Then AR begins clean: nothing of the showroom's lies over the
    // camera's picture, and AR's own hint comes in after it.
    bool isHintOverTheShowroom = false;
    // The condition runs at each step of the wait, so it also serves as a watch: once the hint has
    // been seen too early, the flag stays set.
    WaitFor("AR", [&] {
        isHintOverTheShowroom |= State() != ApplicationState::AR && FindShown("PlacementUI");
        return State() == ApplicationState::AR;
    });
    EXPECT_FALSE(isHintOverTheShowroom);
    EXPECT_FALSE(FindShown("BikeSelector") || FindShown("TechButton") || FindShown("FeatureSlider"));
    WaitForMode(InteractionMode::ARMarker);
    Screenshot("ar/2-on-the-marker");
    EXPECT_TRUE(FindShown("PlacementUI"));
    // The bike stands on the floor with its shadow, in AR as in the showroom.
    EXPECT_GT(ShareInShadow(), 0.01f);
    EXPECT_FALSE(FindShown("StartARButton"));
    const Node3D& tracked = Session().Camera()->Node();
    EXPECT_LT(glm::distance(View().ActiveCameraTransform()->Position(), tracked.Position()), 0.001f);

    Drag({400, 250}, {520, 250});
    Drag({500, 250}, {640, 220}, 0.6f, Qt::RightButton);
    Advance(1.5f);
    Screenshot("ar/3-moved-and-turned");
    EXPECT_GT(glm::distance(View().ActiveCameraTransform()->Position(), tracked.Position()), 0.5f);
    // The angle is taken as a signed difference from 0, so a rotation of 320 degrees counts as -40
    // and passes.
    EXPECT_LT(DeltaAngle(0, ToEuler(View().ActiveCameraTransform()->ObjectRotation()).y), -30);

    Tap("ARShareButton");
    WaitFor(
        "the photo", [&] { return !photos.empty(); }, 10);
    Advance(1.5f);
    Screenshot("ar/4-photo");
    Send(OrvexBikesNotes::HIDE_SHARE_DIALOG);

    Screen::Resize(450, 800);
    Advance(1);
    Screenshot("ar/5-upright");
    StopAR();
    Advance(1);
    Screenshot("ar/6-back");
    EXPECT_EQ(State(), ApplicationState::Explore);
    EXPECT_FALSE(FindShown("PlacementUI") || FindShown("StopARButton") || FindShown("ARShareButton"));
}

TEST_F(ARView, TheRoomLightsTheBikeAlsoWithoutAMarker) {
    OpenBike();
    Screen::Resize(1024, 576);
    // Gives the ratio of red to green rather than a brightness, so a picture that is merely darker
    // does not pass for a redder one. The red light has 1 / 0.25 = 4 times as much red as green,
    // of which the test asks for a shift of 1.5.
    const auto seeBikeIn = [&](const QString& aName, const Vector3& aLight) {
        Film(aName, {.HasMarker = false, .Light = aLight});
        StartAR();
        WaitForMode(InteractionMode::ARGyro);
        const QColor colour = BikeColour(Screenshot("ar/" + aName));
        StopAR();
        return colour.redF() / colour.greenF();
    };
    const float inDaylight = seeBikeIn("daylight", Vector3(1));
    EXPECT_GT(seeBikeIn("red-light", {1, 0.25f, 0.2f}), 1.5f * inDaylight);
}

TEST_F(ARView, WithoutAMarkerTurningTheDeviceTurnsTheView) {
    const HandHeldSensors sensors;
    OpenBike();
    Screen::Resize(1024, 576);
    Film("no-marker", {.HasMarker = false});
    // Held a little down, towards the floor.
    sensors.Device->Turn(75, 130);
    StartAR();
    WaitForMode(InteractionMode::ARGyro);
    // The view is a reference and shows later movement, while the position and heading below are
    // copies from before the turn.
    const CameraTransform& view = *View().ActiveCameraTransform();
    const Vector3 standing = view.Position();
    const float heading = view.Yaw();
    Screenshot("ar/gyro-ahead");
    const float ahead = BikeAcrossTheScreen();

    // The device's second angle falls by 30, from 130 to 100, and the view's yaw has to rise by
    // 30, give or take 1. The position must not change, as the viewer turns on the spot.
    sensors.Device->Turn(75, 100);
    Advance(0.5f);
    Screenshot("ar/gyro-turned-right");
    EXPECT_NEAR(DeltaAngle(heading, view.Yaw()), 30, 1);
    EXPECT_LT(glm::distance(view.Position(), standing), 0.001f);
    EXPECT_LT(BikeAcrossTheScreen(), ahead - 0.25f) << "the bike should have gone to the left";
    StopAR();
}
