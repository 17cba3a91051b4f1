/*
 * Feeds mouse, touch, wheel and key events to the window and checks which gestures InputController
 * reports, and in which order. The Input fixture records the controller's events by name; a test
 * sends its input, steps frames so that it is processed, and compares Heard, which also empties
 * the record for the next part. Last and Total keep the arguments and are not emptied. Two further
 * tests cover the order of event handlers, and another the drag threshold.
 */
#include "tests/support/Driver.h"

#include "baselib/input/InputController.h"
#include "baselib/input/TouchDragThresholdUtil.h"
#include "platform/device/Screen.h"

#include <QTest>

using namespace Orvex;
using namespace Orvex::Testing;
using namespace Vosk::StageLib::Input;

TEST(OrderedEvent, RunsByPriorityUntilUsed) {
    OrderedEventHandler<UsableEventArgs> event;
    Lifetime owner, user;
    QString order;
    // Handlers run from high priority to low: a, b, then c and d, which share 0 and keep the order
    // they were added in.
    for (const auto& [name, priority] : {std::pair('c', 0), {'a', 100}, {'b', 1}, {'d', 0}})
        event.Add(
            &owner, [&order, name](UsableEventArgs&) { order += name; }, priority);
    event.Invoke({});
    event.Invoke({.Used = true});
    event.Add(
        &user, [](UsableEventArgs& aArgs) { aArgs.Use(); }, 1);
    event.Invoke({});
    user.EndLifetime();
    event.Remove(&owner);
    event.Invoke({});
    EXPECT_EQ(order, "abcd"
                     "ab"
                     "abc");
}

TEST(OrderedEvent, EveryRaiseWalksItsOwnSnapshot) {
    OrderedEventHandler<UsableEventArgs> event;
    Lifetime first, second, added;
    QString order;
    event.Add(&first, [&](UsableEventArgs&) {
        // The inner raise sees only the handler just added. The outer one still walks the list it
        // began with, so second runs although it was removed, and the new handler does not run
        // twice.
        event.Remove(&first);
        event.Remove(&second);
        event.Add(&added, [&](UsableEventArgs&) { order += "added "; });
        event.Invoke({});
    });
    event.Add(&second, [&](UsableEventArgs&) { order += "second"; });
    event.Invoke({});
    EXPECT_EQ(order, "added second");
}

TEST(TouchDragThreshold, GrowsWithTheDensity) {
    // A density of 0 or NaN gives the same 5 pixels as 90 dpi.
    for (const auto& [dpi, pixels] : {std::pair(0.0f, 5), {NAN, 5}, {90, 5}, {401, 21}, {432, 22}})
        EXPECT_EQ(TouchDragThresholdUtil::GetPixelThreshold(dpi), pixels) << dpi;
}

namespace {

// Being a Lifetime, the fixture can own its subscriptions to the controller, which is one instance
// for all tests.
class Input : public testing::Test, public Lifetime {
protected:
    void SetUp() override {
        ShowWindow(450, 800);
#define RECORD(aEvent) Record(Controller.aEvent, #aEvent)
        RECORD(BeginTouch), RECORD(EndTouch), RECORD(BeginDrag), RECORD(Drag), RECORD(EndDrag), RECORD(Swipe);
        RECORD(Tap), RECORD(SecondaryTap), RECORD(LongPress), RECORD(TwoFingerTap), RECORD(LongTwoFingerPress);
        RECORD(BeginTwoFingerDrag), RECORD(TwoFingerDrag), RECORD(EndTwoFingerDrag), RECORD(TwoFingerSwipe);
        RECORD(BeginPinch), RECORD(Pinch), RECORD(EndPinch), RECORD(BeginRotate), RECORD(Rotate), RECORD(EndRotate);
#undef RECORD
        Controller.GesturesAborted.Add(this, [this] { _Heard << "Aborted"; });
    }

    template <class Args>
    void Record(OrderedEventHandler<Args>& aEvent, const QString& aName) {
        aEvent.Add(this, [this, aName](Args& aArgs) {
            // Only neighbouring repeats are folded, so Tap BeginTouch EndTouch Tap keeps both
            // taps; the arguments are still taken from every repeat.
            if (!_Heard.endsWith(aName))
                _Heard << aName;
            // Single-touch arguments replace the last ones, while the deltas of the others add up.
            if constexpr (std::same_as<Args, MonoTouchEventArgs>)
                Last[aName] = aArgs;
            else
                Total[aName] += aArgs.Delta;
        });
    }

    /// The events since the last call, repeats folded into one.
    QString Heard() {
        return std::exchange(_Heard, {}).join(' ');
    }

    /// One touch event, sent when the statement ends. Points are window pixels.
    QTest::QTouchEventSequence Touch() {
        static QPointingDevice* device = QTest::createTouchDevice();
        return QTest::touchEvent(&Screen::Window(), device);
    }

    void MoveFingers(QPoint aFirst, QPoint aFirstStep, QPoint aSecond, QPoint aSecondStep) {
        Touch().press(0, aFirst).press(1, aSecond);
        // Each move gets a frame of its own, as stepping is part of the loop's increment.
        for (int step = 1; step <= 10; ++step, StepFrames())
            Touch().move(0, aFirst += aFirstStep).move(1, aSecond += aSecondStep);
        Touch().release(0, aFirst).release(1, aSecond);
        StepFrames();
    }

    InputController& Controller = InputController::Instance();
    std::map<QString, MonoTouchEventArgs> Last;
    std::map<QString, float> Total;

private:
    QStringList _Heard;
};

} // namespace

TEST_F(Input, TheMouseTapsDragsSwipesAndPinches) {
    TapAt({100, 700}, 2);
    EXPECT_EQ(Heard(), "BeginTouch EndTouch Tap BeginTouch EndTouch Tap");
    EXPECT_EQ(Last["Tap"].Count, 2);
    EXPECT_EQ(Last["Tap"].Position, Vector2(100, 700));

    Drag({100, 100}, {100, 400});
    EXPECT_EQ(Heard(), "BeginTouch BeginDrag Drag EndTouch EndDrag Swipe");
    EXPECT_EQ(Last["Drag"].Delta, Vector2(0, 20));
    // The controller's y grows upwards, so a drag from 100 to 400 goes up.
    EXPECT_EQ(Last["Swipe"].Direction, SwipeDirection::Up);

    Drag({300, 100}, {200, 100}, 2, Qt::RightButton);
    EXPECT_EQ(Heard(), "BeginTouch BeginTwoFingerDrag TwoFingerDrag EndTouch EndTwoFingerDrag");

    Wheel({200, 200}, -2);
    Advance(1);
    EXPECT_EQ(Heard(), "BeginPinch Pinch EndPinch");
    EXPECT_NEAR(Total["Pinch"], -56, 1);
}

TEST_F(Input, AWholeDragWithinOneSlowFrameIsNotLost) {
    QTest::mousePress(&Screen::Window(), Qt::LeftButton, {}, {100, 100});
    for (int x = 110; x <= 300; x += 10)
        QTest::mouseMove(&Screen::Window(), {x, 100});
    QTest::mouseRelease(&Screen::Window(), Qt::LeftButton, {}, {300, 100});
    // All the events above wait for this one frame, so the touch has ended before the drag begins,
    // and a single Drag carries 190 of the 200 pixels.
    StepFrames(1, 0.3f);
    EXPECT_EQ(Heard(), "BeginTouch EndTouch BeginDrag Drag EndDrag Swipe");
    EXPECT_EQ(Last["Drag"].Delta, Vector2(190, 0));
}

TEST_F(Input, TwoFingersPinchRotateAndDrag) {
    MoveFingers({200, 400}, {-10, 0}, {250, 400}, {10, 0});
    EXPECT_EQ(Heard(), "BeginTouch BeginPinch Pinch EndTouch EndPinch");
    // The gap grows from 50 to 250 pixels, 20 a step; the expected 180 is nine of the ten steps.
    EXPECT_NEAR(Total["Pinch"], 180, 1);

    MoveFingers({100, 400}, {0, 4}, {350, 400}, {0, -4});
    EXPECT_THAT(Heard().toStdString(), testing::HasSubstr("BeginRotate Rotate"));
    // The fingers end 250 pixels apart across and 80 apart in height, and atan(80 / 250) is 17.7
    // degrees.
    EXPECT_NEAR(Total["EndRotate"], 17.7f, 0.5f);

    MoveFingers({300, 400}, {-20, 0}, {350, 400}, {-20, 0});
    EXPECT_EQ(Heard(), "BeginTouch BeginTwoFingerDrag TwoFingerDrag EndTouch EndTwoFingerDrag TwoFingerSwipe");
    EXPECT_EQ(Last["TwoFingerSwipe"].Direction, SwipeDirection::Left);
}

TEST_F(Input, RestingFingersTapAndPressLong) {
    MoveFingers({100, 400}, {}, {200, 400}, {});
    EXPECT_EQ(Heard(), "BeginTouch EndTouch TwoFingerTap");

    Record(Controller.BeginStationaryTouch, "Rests");
    Touch().press(0, {100, 100});
    Advance(1);
    EXPECT_EQ(Heard(), "BeginTouch Rests LongPress");

    Touch().stationary(0).press(1, {300, 100});
    StepFrames();
    Touch().stationary(0).release(1, {300, 100});
    StepFrames();
    // The first finger still rests after its long press, so the second, with id 1, makes a
    // secondary tap.
    EXPECT_EQ(Heard(), "BeginTouch EndTouch SecondaryTap");
    EXPECT_EQ(Last["SecondaryTap"].Id, 1);

    Touch().release(0, {100, 100});
    StepFrames();
    EXPECT_EQ(Heard(), "EndTouch");
    EXPECT_GT(Last["EndTouch"].Time, 1);
}

TEST_F(Input, PressesOnTheInterfaceMakeNoGestureButASwipe) {
    LoadQml(R"(Element { anchors.fill: parent
        Button { width: 200; height: 200 }
        Element { y: 400; width: 450; height: 400; blocksInput: true } })");
    // Counted from the bottom of the 800 pixel window, y 700 lies on the button and y 100 on the
    // blocking element.
    for (const Vector2 point : {Vector2(100, 700), Vector2(100, 100)}) {
        TapAt(point);
        Touch().press(0, Screen::ToWindow(point).toPoint());
        Touch().release(0, Screen::ToWindow(point).toPoint());
        Advance(0.5f);
        EXPECT_EQ(Heard(), "BeginTouch EndTouch BeginTouch EndTouch");
    }
    Wheel({100, 100}, 1);
    Drag({100, 100}, {100, 500});
    // No pinch comes from the wheel and no drag events from the drag, only the swipe.
    EXPECT_EQ(Heard(), "BeginTouch EndTouch Swipe");

    // Also at y 700, but right of the 200 pixel wide button, so the tap counts.
    TapAt({300, 700});
    EXPECT_EQ(Heard(), "BeginTouch EndTouch Tap");
}

TEST_F(Input, TheInterfaceAbortsGesturesAndHoldsThePointerForAWhile) {
    Press({100, 100});
    MoveTo({200, 100});
    Controller.SetMouseUsedByStageGUI();
    MoveTo({300, 100});
    Release({300, 100});
    EXPECT_EQ(Heard(), "BeginTouch BeginDrag Aborted EndTouch");

    // After 0.2 seconds the hold still swallows a whole drag; by the tap that follows, it has run
    // out.
    Controller.SetMouseUsedByStageGUI();
    Advance(0.2f);
    Drag({100, 100}, {400, 100});
    EXPECT_EQ(Heard(), "BeginTouch EndTouch");
    TapAt({100, 100});
    EXPECT_EQ(Heard(), "BeginTouch EndTouch Tap");
}

TEST_F(Input, ReportsKeysCharactersAndNewSizes) {
    QStringList heard;
    const auto note = [&](const char* aWhat) {
        return [&heard, aWhat](UIKeyEventArgs& aArgs) { heard << aWhat + QString::number(int(aArgs.Key)); };
    };
    Controller.BeginKey.Add(this, note("down "));
    Controller.EndKey.Add(this, note("up "));
    Controller.GetChar.Add(this, note("typed "));
    Controller.Resize.Add(this, [&](UIResizeEventArgs& aArgs) { heard << QString("width %1").arg(aArgs.NewSize.x); });

    QTest::keyPress(&Screen::Window(), Qt::Key_Shift);
    // A key held over several frames is reported down once.
    StepFrames(3);
    EXPECT_TRUE(Controller.IsShiftActive());
    QTest::keyRelease(&Screen::Window(), Qt::Key_Shift);
    StepFrames();
    PressKey(Qt::Key_Up);
    PressKey(Qt::Key_Up);
    StepFrames();
    TypeText("a");
    // The turn swaps 450 by 800, so the new width is 800.
    Screen::Turn();
    StepFrames(3);
    EXPECT_EQ(heard,
              QStringList({"down 304", "up 304", "down 273", "up 273", "down 273", "up 273", "typed 97", "width 800"}));
}
