/*
 * Runs tween components over stepped frames and reads back what they write to their element. The
 * first test follows one tween through delay, replacement and switching off; the other two check
 * that colours stay between their end values and that angles take the short way round.
 */
#include "tests/support/Driver.h"

#include "baselib/tweens/CanvasGroupAlphaTweenComponent.h"
#include "baselib/tweens/ImageColorTweenComponent.h"
#include "baselib/tweens/TransformLocalEulerAnglesTweenComponent.h"

using namespace Orvex;
using namespace Orvex::Testing;
using namespace Orvex::ReviewTool::View::Components;

TEST(Tween, WaitsMovesAndCallsBackUnlessReplacedOrSwitchedOff) {
    auto* element = SceneObject::Create<Element>("Panel");
    auto* tween = element->AddComponent<CanvasGroupAlphaTweenComponent>();
    QStringList ended;
    // The name is captured by value, because the parameter is gone by the time the callback runs.
    const auto note = [&](const char* aName) { return [&ended, aName] { ended << aName; }; };

    // The delay comes before the duration: nothing moves at 0.4 seconds, and at 1.0 the tween is
    // half a second into its one second.
    tween->FromTo(0, 1, 1, {.Delay = 0.5f, .Callback = note("replaced")});
    Advance(0.4f);
    EXPECT_EQ(element->Alpha(), 0);
    Advance(0.6f);
    EXPECT_NEAR(element->Alpha(), 0.5f, 0.05f);

    // A new motion starts from the current alpha and drops the old one along with its callback.
    tween->To(0.25f, 0.5f, {.Callback = note("finished")});
    EXPECT_NEAR(element->Alpha(), 0.5f, 0.05f);
    Advance(1);
    EXPECT_EQ(element->Alpha(), 0.25f);

    // With no duration the tween ends within the call, so alpha is back at 0.25 before a frame has
    // passed.
    tween->From(1, 0, {.Callback = note("at once")});
    EXPECT_EQ(element->Alpha(), 0.25f);

    tween->To(1, 0.5f, {.Callback = note("switched off")});
    // Switching the element off abandons the motion, and its callback must not run later either.
    element->SetActive(false);
    Advance(1);
    EXPECT_EQ(ended, QStringList({"finished", "at once"}));
}

TEST(Tween, NeverLeavesTheRangeOfItsEndValues) {
    auto* picture = LoadQml("import Orvex.BaseLib\nPicture { ImageColorTweenComponent {} }")->GetComponent<Graphic>();
    auto* tween = picture->GetComponent<ImageColorTweenComponent>();
    // This curve overshoots its target, which would push red past 100 if the result were not held
    // in range.
    tween->FromTo(QColor(0, 0, 0), QColor(100, 0, 0), 0.5f, {Easing::Functions::BackEaseOut});
    for (int frame = 0; frame < 40; ++frame, StepFrames())
        EXPECT_LE(picture->Color().red(), 100);

    // Past the end this curve falls again.
    tween->DoInterpolate(QColor(0, 0, 0), QColor(100, 0, 0), 1.8f, Easing::Functions::QuadraticEaseOut);
    // Unclamped, a progress of 1.8 would give 1.8 * (2 - 1.8) = 0.36 and thus a red of 36.
    EXPECT_EQ(picture->Color().red(), 100);
}

TEST(Tween, AnglesGoTheShorterWay) {
    auto* element = SceneObject::Create<Element>("Arrow");
    // From 350 to 10 is 20 degrees by way of 0, so the angle may at no frame be more than 10 away
    // from 0.
    element->AddComponent<TransformLocalEulerAnglesTweenComponent>()->FromTo({0, 0, 350}, {0, 0, 10}, 0.5f);
    for (int frame = 0; frame < 40; ++frame, StepFrames())
        EXPECT_LE(std::abs(DeltaAngle(0, element->Angle())), 10.01f);
    EXPECT_NEAR(element->Angle(), 10, 0.01f);
}
