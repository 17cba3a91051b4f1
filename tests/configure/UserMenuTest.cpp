/*
 * Tests the timing of the item counter's badge and of the turning wrench in the user menu. The
 * tests set the application state and the counter, advance time to points just before, during and
 * after an animation, and read scale or angle from the scene. Those reads look the element up by
 * name each time.
 */
#include "tests/support/Driver.h"

#include "screens/configure/usermenu/ConfigureButtonView.h"
#include "screens/configure/usermenu/UserMenuView.h"

namespace Orvex::Testing {
namespace {

using Bikes::Model::Enums::ApplicationState;
using Bikes::View::Components::ConfigureButtonView;
using Bikes::View::Components::UserMenuView;

class UserMenu : public testing::Test {
protected:
    void SetUp() override {
        ShowWindow(1280, 720);
        LoadQml("import Orvex.Configure\nUICanvas { CanvasScaler {} UserMenuScene {} }");
        View = Scene::FindOfType<UserMenuView>();
        StepFrames();
    }

    static float BadgeScale() { return Scene::Find<Element>("Badge")->LocalScale().x; }
    static float WrenchAngle() { return Scene::Find<Element>("Wrench")->Angle(); }

    UserMenuView* View = nullptr;
};

// Growing starts after a delay of at least 0.19 s. Shrinking waits 0.1 s and then runs evenly for
// 0.25 s, so 0.125 s into it the scale is near 0.5.
TEST_F(UserMenu, TheBadgeBouncesInLateAndShrinksAwayEvenly) {
    View->SetApplicationState(ApplicationState::Configure);
    View->UpdateItemCounters(1, false);
    Advance(0.19f);
    EXPECT_EQ(BadgeScale(), 0);
    Advance(0.42f);
    EXPECT_EQ(BadgeScale(), 1);
    EXPECT_EQ(ShownTexts("Badge"), QStringList{"1"});

    View->UpdateItemCounters(0, false);
    Advance(0.1f + 0.125f);
    EXPECT_NEAR(BadgeScale(), 0.5f, 0.05f);
    Advance(0.2f);
    EXPECT_FALSE(FindShown("Badge"));

    // Exploring, a count shows no badge; configuring again brings it.
    View->SetApplicationState(ApplicationState::Explore);
    View->UpdateItemCounters(3, false);
    Advance(1);
    EXPECT_FALSE(FindShown("Badge"));
    // The count is not sent again: the 3 received while exploring was remembered and appears as
    // soon as the state allows it.
    View->SetApplicationState(ApplicationState::ConfigureColor);
    Advance(1);
    EXPECT_EQ(ShownTexts("Badge"), QStringList{"3"});
}

// Each call starts the wait afresh. At 1.55 s after the second call, 3.05 s have passed since the
// first, and the wrench is still. It is well into its turn 3.05 s after the second call, and back
// at 0 a second later.
TEST_F(UserMenu, TheWrenchTurnsOnceAWhileAfterTheLastCall) {
    auto& wrench = *Scene::FindOfType<ConfigureButtonView>();
    wrench.Invalidate();
    Advance(1.5f);
    wrench.Invalidate();
    Advance(1.55f);
    EXPECT_EQ(WrenchAngle(), 0);
    Advance(2.5f - 1.55f + 0.55f);
    EXPECT_LT(WrenchAngle(), -30);
    Advance(1);
    EXPECT_NEAR(WrenchAngle(), 0, 1e-3f);
}

} // namespace
} // namespace Orvex::Testing
