/*
 * Moves a panel sideways by its offset, with the base class switching it on before the slide in
 * and off after the slide out. The duration passed in only decides whether to animate; the slide
 * has its own fixed time.
 */
#include "screens/configure/catalogue/SlidingPanel.h"

#include "screens/browse/common/ScreenMetrics.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr char SLIDE_TASK[] = "Slide";
constexpr float SLIDE_DELAY = 0.1f;
constexpr float SLIDE_DURATION = 0.3f;

} // namespace

void SlidingPanel::Show(float aDuration, float aStartDelay) {
    BaseFadeTransitionBehavior::Show(aDuration, aStartDelay);
    StartTask(SLIDE_TASK, RunSlide(true, aDuration > 0));
}

void SlidingPanel::Hide(float aDuration, float aEndDelay) {
    if (!Visible() || !Object()->IsActiveInHierarchy())
        return;
    if (aDuration > 0)
        StartTask(SLIDE_TASK, RunSlide(false, true));
    else
        BaseFadeTransitionBehavior::Hide(0, aEndDelay);
}

Task SlidingPanel::RunSlide(bool aSlideIn, bool aAnimate) {
    const float width = CanvasSize().x;
    // On a canvas 1000 wide, the offset runs from 1000 to 0 going in and from 0 to 1000 going out.
    const auto place = [=, this](float aTime) {
        Rect()->SetOffset({width * (aSlideIn ? Slide(1, 0, aTime) : Slide(0, 1, aTime)), 0});
    };
    if (aAnimate) {
        // Puts the panel at its starting point before the delay, so it does not wait at an old
        // offset.
        place(0);
        co_await Seconds(SLIDE_DELAY);
    }
    co_await Animate(aAnimate ? SLIDE_DURATION : 0, place);
    if (!aSlideIn)
        BaseFadeTransitionBehavior::Hide(0, 0);
}

} // namespace Orvex::Bikes::View::Components
