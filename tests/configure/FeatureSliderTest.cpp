/*
 * Tests the row of dots and the thumb that selects among them. The fixture loads the slider in a
 * resizable holder, records every selected index, and starts each test with four dots at rest. The
 * tests drive it by changing the number of dots, by pointer or by state, and advance time to look
 * at an animation midway and at its end. Dot positions are compared as anchors, fractions of the
 * track's width.
 */
#include "tests/support/Driver.h"

#include "screens/configure/features/FeatureSlider.h"

namespace Orvex::Testing {
namespace {

using Bikes::View::Components::FeatureSlider;
using State = FeatureSlider::ComponentState;

class Slider : public testing::Test {
protected:
    void SetUp() override {
        ShowWindow(1280, 720);
        LoadQml(R"(import Orvex.Configure
            UICanvas {
                CanvasScaler {}
                Element { name: "Holder"; width: 1280; height: 720; FeatureSliderScene {} }
            })");
        View = Scene::FindOfType<FeatureSlider>();
        // Connected before the slider is initialised, so no selection from then on is missed.
        View->ItemSelected.Add([this](int aIndex) { Selected.push_back(aIndex); });
        View->Initialize();
        View->SetState(State::Active);
        Show(4);
    }

    void Show(int aCount) {
        View->SetNumItems(aCount);
        // Longer than the row takes to morph, so callers see the finished layout.
        Advance(0.6f);
    }

    std::vector<float> Anchors() const {
        std::vector<float> anchors;
        for (const ImageElement* dot : View->Dots())
            anchors.push_back(dot->AnchorMin().x);
        return anchors;
    }

    Vector2 Dot(int aIndex) const { return CentreOf(*View->Dots().at(aIndex)); }

    FeatureSlider* View = nullptr;
    std::vector<int> Selected;
};

// Four dots 1/9 apart span 3/9, so the first stands at 0.5 - 1.5/9 = 3/9. Up to seven dots keep
// this spacing, larger numbers close up in steps, and it stays at 0.05 from 17 to 30.
TEST_F(Slider, TheDotsAreSpacedByTheirNumberAndCentred) {
    ASSERT_EQ(Anchors().size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(Anchors()[i], (3.0f + i) / 9);
    const std::pair<int, float> spacings[] = {{7, 1.0f / 9}, {8, 0.095f}, {10, 0.095f}, {11, 0.08f},
                                              {13, 0.07f},   {15, 0.06f}, {17, 0.05f},  {30, 0.05f}};
    for (const auto& [count, spacing] : spacings)
        EXPECT_EQ(FeatureSlider::DotSpacing(count), spacing) << count << " dots";
}

// Going from four to six dots moves the first anchor from 3/9 to 0.5 - 2.5/9 = 2/9. It must be
// strictly between the two halfway through, and exactly on the target afterwards, with no
// remainder from the animation.
TEST_F(Slider, ARelayoutMorphsTheRowAndEndsExactlyOnItsTarget) {
    View->SetNumItems(6);
    StepFrames(2);
    ASSERT_EQ(View->Dots().size(), 6u);
    // The new dots stay hidden until the drawn width reaches them.
    EXPECT_EQ(View->Dots()[5]->Color().alphaF(), 0);
    Advance(0.25f);
    EXPECT_GT(Anchors()[0], 2.0f / 9);
    EXPECT_LT(Anchors()[0], 3.0f / 9);
    Advance(0.3f);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(Anchors()[i], 0.5f - 2.5f / 9 + i / 9.0f);
    EXPECT_NEAR(View->Dots()[5]->Color().alphaF(), 0.95, 0.01);

    // Shrinking has to remove the surplus dots and leave the remaining ones fully drawn.
    Show(2);
    EXPECT_EQ(View->Dots().size(), 2u);
    EXPECT_FLOAT_EQ(Anchors()[1], 0.5f + 0.5f / 9);
    EXPECT_NEAR(View->Dots()[1]->Color().alphaF(), 0.95, 0.01);
}

// The selection is reported at once, while the thumb is still on its way. At rest on 2, the thumb
// leaves the dot before it invisible and the dot after it visible.
TEST_F(Slider, ATapSelectsTheDotUnderTheFingerAndTheThumbGlidesThere) {
    TapAt(Dot(2));
    EXPECT_EQ(Selected, std::vector<int>{2});
    Advance(0.35f);
    EXPECT_GT(View->SliderPosition(), 1);
    EXPECT_LT(View->SliderPosition(), 2);
    // Asked again for the same dot, the thumb goes on as it was.
    View->SetSliderPosition(2, 0.25f);
    Advance(0.4f);
    EXPECT_EQ(View->SliderPosition(), 2);
    EXPECT_FALSE(View->Dots()[1]->Color().alphaF() > 0);
    EXPECT_GT(View->Dots()[3]->Color().alphaF(), 0.9);
}

// The first two stops are held for 0.15 s, 4 units off the dot, and select it without a release.
// The last one is let go without a pause, so dot 3 can only come from the release.
TEST_F(Slider, ADraggedThumbSelectsEachDotItRestsOnAndTheNearestOnRelease) {
    Press(CentreOf(*View->Thumb()));
    const auto moveTo = [](Vector2 aPoint) {
        MoveTo(aPoint);
        StepFrames();
    };
    moveTo(Dot(1) + Vector2(4, 0));
    Advance(0.15f);
    moveTo(Dot(2) - Vector2(4, 0));
    Advance(0.15f);
    EXPECT_EQ(Selected, (std::vector<int>{1, 2}));
    // No time is advanced here, unlike after the other moves.
    moveTo(Dot(3) - Vector2(10, 0));
    Release(Dot(3) - Vector2(10, 0));
    EXPECT_EQ(Selected, (std::vector<int>{1, 2, 3}));
    Advance(0.8f);
    EXPECT_EQ(View->SliderPosition(), 3);
}

TEST_F(Slider, ANarrowSliderIsTransparentAndTakesNoTouch) {
    auto* holder = Scene::Find<Element>("Holder");
    const auto& track = *Scene::Find<Element>("FeatureSlider");
    // The corner buttons' room on both sides, the Tech button and the gap before it.
    const float besideTrack = 2 * (24 + 96 + 24) + Scene::Find<Element>("TechButton")->Width() + 16;
    holder->setWidth(199 + besideTrack);
    StepFrames(2);
    ASSERT_LT(track.Width(), 200);
    EXPECT_EQ(track.Alpha(), 0);
    // The dots still have positions while the track is transparent, so the tap hits the right
    // place and must be ignored.
    TapAt(Dot(2));
    EXPECT_TRUE(Selected.empty());

    holder->setWidth(holder->width() + 1);
    StepFrames(2);
    EXPECT_EQ(track.Alpha(), 1);
    TapAt(Dot(2));
    EXPECT_EQ(Selected, std::vector<int>{2});
}

TEST_F(Slider, AHiddenSliderFadesOutAndSwitchesOff) {
    View->SetState(State::Hidden);
    Advance(0.15f);
    EXPECT_GT(Scene::Find<Element>("FeatureSlider")->Alpha(), 0);
    Advance(0.2f);
    // The object is switched off only once the fade is over; at 0.15 s it is still partly visible.
    EXPECT_FALSE(View->Object()->IsActive());
}

} // namespace
} // namespace Orvex::Testing
