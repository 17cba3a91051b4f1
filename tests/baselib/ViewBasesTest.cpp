/*
 * Checks the shared UI behaviours by building small scenes, moving time on with Advance, and then
 * reading opacity, activity and input state. The fade tests share a fixture with one panel under
 * one parent and a count of the Hidden reports; the others build a scene of their own. Where a
 * test taps or drags, it opens a window, loads QML and steps frames before any input is sent. The
 * scaling test resizes the screen and compares the factors that the canvases take from it.
 */
#include "tests/support/Driver.h"

#include "baselib/input/InputController.h"
#include "baselib/ui/BaseButtonBehavior.h"
#include "baselib/ui/BaseView.h"
#include "baselib/ui/BlendedCanvasScaler.h"
#include "baselib/ui/FadeButton.h"
#include "baselib/ui/UICanvasScaler.h"
#include "platform/device/Screen.h"

using namespace Orvex;
using namespace Orvex::Testing;
using namespace Vosk::StageLib::UI;

namespace {

class Fading : public testing::Test {
protected:
    // The member initialisers below run before this body, in the order they are declared. View
    // therefore exists here, and Parent, Panel and View must stay in that order.
    Fading() {
        View->Hidden.Add([this] { ++TimesHidden; });
    }

    Element* Parent = SceneObject::Create<Element>("Parent");
    Element* Panel = SceneObject::Create<Element>("Panel", Parent);
    BaseFadeTransitionBehavior* View = Panel->AddComponent<BaseFadeTransitionBehavior>();
    int TimesHidden = 0;
};

// Asks for an immediate hide when it starts, and counts its starts so that a test can prove the
// hide was really requested.
struct StartsHidden : BaseFadeTransitionBehavior {
    int Starts = 0;
    void OnStart() override {
        ++Starts;
        Hide(0, 0);
    }
};

} // namespace

TEST_F(Fading, AHideWaitsWithoutInputThenFadesAndSwitchesOff) {
    View->Hide(0.3f, 0.15f);
    EXPECT_FALSE(Panel->AcceptsInput());
    // The first argument is the length and the second the delay. Opacity stays at 1 for 0.15 s, is
    // 0.5 halfway through the 0.3 s fade, and the end at 0.45 s lies just before the last check at
    // 0.47 s.
    Advance(0.15f);
    EXPECT_EQ(View->Alpha(), 1);
    Advance(0.15f);
    EXPECT_NEAR(View->Alpha(), 0.5f, 0.01f);
    Advance(0.17f);
    EXPECT_FALSE(Panel->IsActive());
    EXPECT_EQ(TimesHidden, 1);
}

TEST_F(Fading, AShowTakesOverFromAHideAndTakesInputOnlyAtItsEnd) {
    View->Hide(1, 0);
    Advance(0.5f);
    // The show continues from the 0.5 that the hide had reached. It is still running after 0.38 s,
    // so a negative length does not mean an immediate change.
    View->Show(-1, 0);
    EXPECT_NEAR(View->Alpha(), 0.5f, 0.01f);
    Advance(0.38f);
    EXPECT_FALSE(Panel->AcceptsInput());
    Advance(1);
    EXPECT_TRUE(Panel->AcceptsInput());
    EXPECT_EQ(TimesHidden, 0);
}

TEST_F(Fading, UnderAnInactiveParentAShowEndsAtOnceAndAHideDoesNothing) {
    View->Hide(0, 0);
    Parent->SetActive(false);
    // Despite a length and a delay of one second, this show is complete without any time passing.
    // The count stays at the 1 made by the first hide.
    View->Show(1, 1);
    View->Hide(0, 0);
    EXPECT_TRUE(View->Visible());
    EXPECT_EQ(View->Alpha(), 1);
    EXPECT_EQ(TimesHidden, 1);
}

TEST(ViewBases, AViewThatStartsHiddenStillObeysAnEarlyShow) {
    auto* view = SceneObject::Create<Element>("Panel")->AddComponent<StartsHidden>();
    view->Show(0.1f, 0);
    Advance(0.2f);
    EXPECT_EQ(view->Starts, 1);
    EXPECT_NE(FindShown("Panel"), nullptr);
}

TEST(ViewBases, ButtonsReportTheirNameOnceHoweverOftenTheyAreCollected) {
    ShowWindow();
    auto* view = LoadQml(R"(import Orvex.BaseLib
        Element { BaseButtonBehavior {} Column { PillButton { name: "Yes" } PillButton { name: "No" } } })")
                     ->GetComponent<BaseButtonBehavior>();
    QStringList clicks;
    view->OnClick = [&](const QString& aName) { clicks << aName; };
    StepFrames();
    // Collects the buttons once more by hand. If that subscribed to them again, one tap would add
    // "No" twice.
    view->InitButtons();
    Tap("No");
    EXPECT_EQ(clicks, QStringList{"No"});
}

TEST(ViewBases, AFadeButtonFadesThroughItsBaseAndKeepsItsTapFromTheGestures) {
    ShowWindow();
    auto* button = LoadQml(R"(import Orvex.BaseLib
        Element { anchors.fill: parent
            FadeButton { name: "Fade"; width: 200; height: 200; BaseFadeTransitionBehavior {} } })")
                       ->GetComponentInChildren<FadeButton>();
    auto* fade = button->GetComponent<BaseFadeTransitionBehavior>();
    const Lifetime listener;
    QStringList heard;
    button->OnClick.Add([&] { heard << "Click"; });
    // The controller is a shared instance that outlives this test, so the handler is registered
    // under a listener whose scope ends here.
    Vosk::StageLib::Input::InputController::Instance().BeginDrag.Add(
        &listener, [&](Vosk::StageLib::Input::MonoTouchEventArgs&) { heard << "Drag"; });
    StepFrames();

    button->Show(false, false);
    EXPECT_FALSE(button->IsActive());
    button->Show(true, true);
    Advance(0.125f);
    EXPECT_EQ(fade->Alpha(), 0);
    Advance(0.32f);
    EXPECT_EQ(fade->Alpha(), 1);

    Tap("Fade");
    // Both drags are alike, yet one report is expected: the tap still holds off the gestures
    // during the first, and the pause lets the second through.
    Drag({300, 300}, {400, 400}, 0.15f);
    Advance(0.3f);
    Drag({300, 300}, {400, 400}, 0.15f);
    EXPECT_EQ(heard, QStringList({"Click", "Drag"}));
    button->Hide();
    EXPECT_FALSE(button->IsActive());
}

TEST(ViewBases, AShowCancelsADelayedHide) {
    auto* view = SceneObject::Create("View")->AddComponent<BaseView>();
    view->Hide(1);
    view->Show(0);
    // Two seconds go past the moment the hide was due, so a hide left pending would show here.
    Advance(2);
    EXPECT_TRUE(view->IsVisible());
    view->Hide(0);
    EXPECT_FALSE(view->IsVisible());
}

TEST(CanvasScaling, FollowsResolutionAndDensity) {
    Screen::Resize(1600, 600);
    auto* canvas = SceneObject::Create<UICanvas>("Canvas");
    auto* scaler = canvas->AddComponent<BlendedCanvasScaler>();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), std::sqrt(2.0f));
    // An unlimited blend by 2 would overshoot the density scale. The factor equals that scale
    // exactly, so the amount counts as 1.
    scaler->PhysicalScaleAmount = 2;
    StepFrames();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), Screen::Dpi() / 96);
    scaler->SetEnabled(false);
    EXPECT_EQ(canvas->Size(), Screen::Size());

    // The blended scaler leaves the shared UI scale at 1; the CanvasScaler loaded at 640 x 360
    // brings it to 0.5.
    EXPECT_EQ(UICanvasScaler::GetUIScale(), 1);
    Screen::Resize(640, 360);
    LoadQml("UICanvas { CanvasScaler {} }");
    EXPECT_FLOAT_EQ(UICanvasScaler::GetUIScale(), 0.5f);
}
