/*
 * Holds ring widgets and hit areas to one shape in three ways: by the mesh they build, by the
 * pixels they draw and by the points at which they take a tap. Widgets are written as QML text,
 * which LoadWidgets wraps in a panel that fills the window. The tests that tap or read pixels
 * first show a window of 400 by 400, so their coordinates are relative to a centre at (200, 200).
 * The last test feeds raw touches to the shared InputController and counts the gestures that get
 * through.
 */
#include "baselib/input/InputController.h"
#include "baselib/ui/hitareas/HitArea.h"
#include "baselib/ui/hitareas/ShapedHitArea.h"
#include "baselib/ui/rings/CircleSectionGraphic.h"
#include "baselib/ui/rings/CircleSectionMaterialModifier.h"
#include "platform/device/Screen.h"
#include "platform/ui/Button.h"
#include "tests/support/Driver.h"

#include <QTest>

namespace Orvex::Testing {
namespace {

using namespace Vosk::StageLib::UI;

SceneObject* LoadWidgets(const QByteArray& aQml) {
    return LoadQml("import Orvex.BaseLib\nPanel { anchors.fill: parent\n" + aQml + "}");
}

TEST(Ring, ItsMeshHasAsManySegmentsAsItsFillNeeds) {
    auto* ring = SceneObject::Create<CircleSectionGraphic>("Ring");
    // The second number counts pairs of an inner and an outer point. A fill of 0.1 is 3.2 of 32
    // segments, rounded up to 4, which takes 5 pairs; a full ring takes 33. A negative fill builds
    // nothing, and zero builds one pair without a triangle.
    for (const auto& [fill, pairs] : {std::pair{-0.5f, 0u}, {0.0f, 1u}, {0.1f, 5u}, {1.0f, 33u}}) {
        ring->SetFillAmount(fill);
        const auto mesh = ring->BuildMesh();
        EXPECT_EQ(mesh.Points.size(), 2 * pairs) << fill;
        // Neighbouring pairs span two triangles, hence 6 indices. The maximum keeps the unsigned
        // subtraction from wrapping round when there are no pairs.
        EXPECT_EQ(mesh.Indices.size(), 6 * (std::max(pairs, 1u) - 1)) << fill;
        // The mesh lies in the unit square around (0.5, 0.5), so no point may be further out than
        // half a unit.
        for (const Vector2 point : mesh.Points)
            EXPECT_LE(glm::distance(point, Vector2(0.5f)), 0.501f) << fill;
    }
    // On a full ring the last pair must meet the first, or a gap would show.
    EXPECT_LT(glm::distance(ring->BuildMesh().Points[1], ring->BuildMesh().Points.back()), 1e-5f);
}

TEST(Ring, AQuarterTurnedHalfDrawsAndTakesClicksOnTheRightOnly) {
    ShowWindow(400, 400);
    SceneObject* scene = LoadWidgets(R"(
        Button { name: "Behind"; anchors.fill: parent }
        Button {
            name: "Half"; anchors { fill: parent; margins: 40 }
            RingSegment { anchors.fill: parent; fillAmount: 0.5; turns: 0.25 }
            CircleSectionHitArea { fillAmount: 0.5; turns: 0.25 }
        })");
    // Holds the name of the button clicked last. The one behind fills the window and so receives
    // what the half ring lets through.
    QString clicked;
    for (Button* button : scene->GetComponentsInChildren<Button>())
        button->OnClick.Add([&clicked, button] { clicked = button->Name(); });

    const QImage shot = Screenshot("widgets/half-ring");
    for (const Vector2 point :
         {Vector2(320, 200), {215, 320}, {215, 80}, {80, 200}, {185, 320}, {230, 200}, {350, 350}}) {
        // Margins of 40 leave a square of 320, so the outer radius is 160 and the hole's is 80: a
        // distance within 40 of 120 lies on the ring. (230, 200) falls in the hole, (350, 350)
        // outside, and (185, 320) just left of the cut.
        const bool isOnRing = point.x > 200 && std::abs(glm::distance(point, Vector2(200)) - 120) < 40;
        TapAt(point);
        EXPECT_EQ(clicked, isOnRing ? "Half" : "Behind") << point.x << ", " << point.y;
        // The same point is judged by its pixel, once ToWindow has turned it into window
        // coordinates.
        EXPECT_EQ(shot.pixelColor(Screen::ToWindow(point).toPoint()) != Qt::white, isOnRing);
    }
}

TEST(Ring, TheShaderFollowsItsSettingsAndAnotherBaseReplacesTheCopy) {
    ShowWindow(400, 400);
    SceneObject* scene = LoadWidgets(R"(
        property Component other: RingMaterial {}
        Element {
            anchors { fill: parent; margins: 40 }
            CircleSectionMaterialModifier {
                material: RingMaterial {}
                color: Theme.accent; innerRadius: 0.8; fillAmount: 0.4; turns: 0.25; gap: 0.05
            }
        })");
    auto* modifier = scene->GetComponentInChildren<CircleSectionMaterialModifier>();
    StepFrames();
    QImage shot = Screenshot("widgets/shaded-ring");
    // Both pixels are 144 from the centre, in the middle of a band from 0.8 * 160 = 128 to 160.
    // The right one lies in the filled section, the left one on the paler track.
    const QColor section = shot.pixelColor(344, 200);
    const QColor track = shot.pixelColor(56, 200);
    EXPECT_EQ(section, modifier->Color);
    EXPECT_GT(track.green(), section.green());
    EXPECT_NE(track, Qt::white);

    // Half a turn on from 0.25 brings the section to the left. Without a background the place it
    // left must be white.
    modifier->Rotation = 0.75f;
    modifier->BackgroundAmount = 0;
    StepFrames();
    shot = Screenshot("widgets/shaded-ring-turned");
    EXPECT_EQ(shot.pixelColor(56, 200), section);
    EXPECT_EQ(shot.pixelColor(344, 200), Qt::white);

    auto* other = scene->property("other").value<QQmlComponent*>();
    // Asking twice with the same base must give the same copy. The single child item shows that
    // the copy of the former base is gone, and the new one already carries the current rotation.
    const QQuickItem* copy = modifier->GetModifiedMaterial(other);
    EXPECT_EQ(modifier->GetModifiedMaterial(other), copy);
    EXPECT_EQ(modifier->Object()->childItems().size(), 1);
    EXPECT_EQ(copy->property("_Rotation").toFloat(), 0.75f);
}

TEST(HitAreas, EachAcceptsItsOwnShape) {
    struct Case {
        const char* Area;
        std::vector<Vector2> Inside;
        std::vector<Vector2> Outside;
    };
    // The element is 200 wide and 100 high; points count from its centre.
    const Case cases[] = {
        {"CircleHitArea {}", {{0, 0}, {95, 0}, {0, 45}}, {{90, 45}, {100, 0}}},
        {"CircleSectionHitArea {}", {{0, 25}, {0, 50}, {40, 30}}, {{0, 20}, {60, 25}, {0, -40}}},
        {"CircleSectionHitArea { fillAmount: 1 }", {{0, 40}, {0, -40}}, {{0, 0}}},
        {"CircleSectionHitArea { fillAmount: 0; innerRadius: 0 }", {}, {{0, 0}, {0, 40}}},
        {"RectangleSectionHitArea { fillAmount: 0.5 }", {{-99, 1}, {99, 49}}, {{50, 0}, {0, -1}}},
    };
    for (const Case& test : cases) {
        SceneObject* scene = LoadWidgets("Element { width: 200; height: 100; " + QByteArray(test.Area) + "}");
        const auto* area = scene->GetComponentInChildren<ShapedHitArea>();
        // Hit areas are asked in screen coordinates, so the offsets in the table are added to the
        // element's centre.
        const Vector2 centre = CentreOf(*area->GetComponent<Element>());
        for (const Vector2 point : test.Inside)
            EXPECT_TRUE(area->IsRaycastLocationValid(centre + point)) << test.Area << point.x << ", " << point.y;
        for (const Vector2 point : test.Outside)
            EXPECT_FALSE(area->IsRaycastLocationValid(centre + point)) << test.Area << point.x << ", " << point.y;
    }
}

TEST(HitAreas, AFingerOnABlockingAreaHoldsBackEveryGestureUntilAllHaveLifted) {
    ShowWindow(400, 400);
    // The element carries two hit areas, and a finger counts as being on it only where the circle
    // accepts it too.
    auto* area = LoadWidgets("Element { width: 100; height: 100; HitArea { blockGestures: true } CircleHitArea {} }")
                     ->GetComponentInChildren<HitArea>();
    int swipes = 0;
    int drags = 0;
    auto& input = Vosk::StageLib::Input::InputController::Instance();
    input.Swipe.Add(area, [&](auto&) { ++swipes; });
    input.BeginDrag.Add(area, [&](auto&) { ++drags; });
    static QPointingDevice* screen = QTest::createTouchDevice();
    // The event is sent when the temporary dies at the end of the statement. A finger that stays
    // down without moving therefore has to be listed as stationary each time.
    const auto touch = [] { return QTest::touchEvent(&Screen::Window(), screen); };

    touch().press(0, {50, 50});
    Advance(0.5f);
    touch().stationary(0).press(1, {200, 300});
    Advance(0.5f);
    // The finger that blocked lifts first. The other one started outside the area but was down at
    // the same time, so its long move must still count for nothing.
    touch().release(0, {50, 50}).stationary(1);
    for (int x = 200; x < 380; x += 10, StepFrames())
        touch().move(1, {x, 300});
    touch().release(1, {380, 300});
    Advance(0.5f);
    // A fresh drag that starts on the area is held back as well. Drag counts y upwards, so y = 350
    // is 50 below the top of the window.
    Drag({50, 350}, {350, 350});
    Advance(0.5f);
    EXPECT_EQ(drags + swipes, 0);

    // This starts 45 left of and 45 above the circle's centre, about 64 away, which is beyond its
    // radius of 50.
    Drag({5, 395}, {350, 395});
    Advance(0.5f);
    EXPECT_EQ(drags, 1) << "The corner lies outside the circle";

    area->BlockGestures = false;
    // The drag from the corner may have counted as a swipe too, so the counter starts afresh.
    swipes = 0;
    Drag({50, 350}, {350, 350});
    StepFrames(2);
    EXPECT_EQ(swipes, 1);
}

} // namespace
} // namespace Orvex::Testing
