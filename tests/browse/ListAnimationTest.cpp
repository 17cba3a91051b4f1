/*
 * Checks the staggered fades of list items by sampling opacity, offset and input at chosen
 * moments. MakeTween supplies a list with its items; each test then starts a fade, moves time on
 * and looks at the items or at how often the callback ran.
 */
#include "tests/support/Driver.h"

#include "screens/browse/animation/DetailsTween.h"
#include "screens/browse/animation/ListTween.h"

namespace Orvex::Testing {
namespace {

using namespace Bikes::View::Components::Animation;

// The items are children of the list and stand in List in the order they were made, which is the
// order of the stagger.
template <class Tween>
Tween& MakeTween(int aItems) {
    auto* list = SceneObject::Create<Element>("List");
    list->setWidth(200);
    auto& tween = *list->AddComponent<Tween>();
    for (int i = 0; i < aItems; ++i)
        tween.List.emplace_back(SceneObject::Create<Element>("Item", list));
    return tween;
}

TEST(ListTween, SlidesItemsInOneAfterAnotherAndKeepsInputOffMeanwhile) {
    auto& tween = MakeTween<ListTween>(10);
    const Element& first = *tween.List.front();
    const Element& tenth = *tween.List.back();
    tween.FadeIn(false);
    EXPECT_EQ(first.Alpha(), 0);
    EXPECT_FLOAT_EQ(first.Offset().x, -60);

    // The tenth waits 0.5698 s and then moves for 0.5 s.
    Advance(1.06f, 0.002f);
    // The tenth ends at 1.0698 s, between the checks at 1.06 s and 1.09 s. Steps of 0.002 s are
    // fine enough for that narrow gap.
    EXPECT_TRUE(first.AcceptsInput());
    EXPECT_FALSE(tenth.AcceptsInput());
    Advance(0.03f, 0.002f);
    EXPECT_TRUE(tenth.AcceptsInput());
    EXPECT_EQ(tenth.Alpha(), 1);
    EXPECT_EQ(tenth.Offset().x, 0);
}

TEST(ListTween, ReportsAFinishedFadeOutOnceAndACancelledOneNever) {
    int reports = 0;
    const auto report = [&] { ++reports; };
    // With no items there is nothing to wait for, so the report comes within the call.
    MakeTween<ListTween>(0).FadeOut(report, false);
    EXPECT_EQ(reports, 1);

    auto& tween = MakeTween<ListTween>(3);
    tween.FadeOut(report, true);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(tween.List.back()->Alpha(), 0);

    tween.FadeOut(report, false);
    Advance(0.3f);
    // Replaces the running fade-out, whose callback must then stay silent even after its time has
    // passed.
    tween.FadeIn(true);
    Advance(2);
    EXPECT_EQ(reports, 2);

    tween.FadeOut(report, false);
    // An item destroyed during the fade must not keep the others from finishing and reporting.
    tween.List[1]->Destroy();
    Advance(2);
    EXPECT_EQ(reports, 3);
}

TEST(DetailsTween, TurnsRoundFromTheOpacityReached) {
    auto& tween = MakeTween<DetailsTween>(2);
    tween.EaseIn = tween.EaseOut = "unknown";
    const Element& item = *tween.List.front();
    tween.FadeOut({}, false);
    Advance(0.45f, 0.001f);
    EXPECT_NEAR(item.Alpha(), 0.5f, 0.02f);

    bool isDone = false;
    tween.FadeIn([&] { isDone = true; }, false);
    // The fade-in starts at the 0.5 reached, so halfway through the remaining distance it is at
    // 0.75. Input is back by then, well before the callback runs.
    Advance(0.45f, 0.001f);
    EXPECT_NEAR(item.Alpha(), 0.75f, 0.02f);
    EXPECT_TRUE(item.AcceptsInput());
    Advance(0.28f);
    EXPECT_FALSE(isDone);
    Advance(0.1f);
    EXPECT_TRUE(isDone);
}

} // namespace
} // namespace Orvex::Testing
