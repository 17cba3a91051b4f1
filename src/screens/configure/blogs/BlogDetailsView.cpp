/*
 * Fills the panel with one entry and slides it in and out sideways. Show activates the panel
 * before Slide moves it; an animated Hide leaves the base class's hiding to the end of Slide, so
 * the panel stays visible on its way out.
 */
#include "screens/configure/blogs/BlogDetailsView.h"

#include "screens/browse/common/ScreenMetrics.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr char SLIDE_TASK[] = "Slide";
constexpr float SLIDE_DELAY = 0.1f;
/// Room between the date and the body, for the picture.
constexpr float THUMB_SPACE = 150;

} // namespace

void BlogDetailsView::OnStart() {
    _FadeEnabled = false;
}

void BlogDetailsView::Populate(const BlogItem& aData) {
    Title->SetText(aData.Title);
    Date->SetText(aData.Date);
    Body->SetText(aData.Body);
    Thumb->SetPicture(aData.Image ? aData.Image->Picture() : QImage());
    // Implicit heights of 20, 500 and 40 with Title at y -30 give 20 + 150 + 500 + 40 + 30 = 740.
    Content->setHeight(Date->implicitHeight() + THUMB_SPACE + Body->implicitHeight() + Title->implicitHeight() -
                       Title->y());
}

void BlogDetailsView::Dispose() {
    _IsVisible = false;
    Object()->SetActive(false);
}

void BlogDetailsView::Show(float aDuration, float aStartDelay) {
    _FadeEnabled = false;
    BaseFadeTransitionBehavior::Show(0, 0);
    // The arguments only choose whether to animate; the animation itself takes SLIDE_DELAY +
    // SLIDE_DURATION, 0.4 seconds.
    StartTask(SLIDE_TASK, Slide(true, aDuration + aStartDelay > 0));
}

void BlogDetailsView::Hide(float aDuration, float) {
    if (!Object()->IsActiveInHierarchy())
        return;
    if (aDuration > 0)
        StartTask(SLIDE_TASK, Slide(false, true));
    else
        BaseFadeTransitionBehavior::Hide(0, 0);
}

Task BlogDetailsView::Slide(bool aIn, bool aAnimate) {
    _isAnimating = true;
    const float width = CanvasSize().x;
    if (aAnimate) {
        Rect()->setX(aIn ? width : 0);
        co_await Seconds(SLIDE_DELAY);
        // On a width of 800, x runs from 800 to 0 on the way in and from 0 to 800 on the way out.
        co_await Animate(SLIDE_DURATION,
                         [=, this](float aTime) { Rect()->setX(width * Components::Slide(aIn, !aIn, aTime)); });
    }
    Rect()->setX(aIn ? 0 : width);
    _isAnimating = false;
    if (!aIn)
        BaseFadeTransitionBehavior::Hide(0, 0);
}

} // namespace Orvex::Bikes::View::Components
