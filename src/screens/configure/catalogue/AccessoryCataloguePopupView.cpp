/*
 * Runs a sheet through showing and hiding: the view fades in as the sheet slides up, and fades out
 * once the sheet has slid down. Show and Hide both go through SetVisibleState, which starts a
 * slide only when the wanted state changes. _IsAnimating holds off the menu's close click until
 * the slide up has ended.
 */
#include "screens/configure/catalogue/AccessoryCataloguePopupView.h"

#include "screens/browse/common/ScreenMetrics.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr char SLIDE_TASK[] = "SlidePopup";
constexpr float SHOW_DELAY = 0.1f;
constexpr float SLIDE_DURATION = 0.25f;

} // namespace

void AccessoryCataloguePopupView::OnStart() {
    FilterMenu->OnCloseClick.Add(this, [this] {
        if (!_IsAnimating)
            Hide(DURATION, 0);
    });
}

void AccessoryCataloguePopupView::Show(float aDuration, float aStartDelay) {
    _IsAnimating = true;
    Object()->SetActive(true);
    BaseFadeTransitionBehavior::Show(aDuration, aStartDelay);
    SetVisibleState(true);
}

void AccessoryCataloguePopupView::Hide(float, float) {
    if (!Object()->IsActiveInHierarchy())
        return;
    _IsAnimating = true;
    SetVisibleState(false);
}

void AccessoryCataloguePopupView::SetVisibleState(bool aIsVisible) {
    // A repeated Show or Hide starts no second slide. Both have just set _IsAnimating, so it goes
    // back to whether a slide still runs; left true, it would keep blocking the close click.
    if (std::exchange(_IsVisibleState, aIsVisible) == aIsVisible) {
        _IsAnimating = IsTaskRunning(SLIDE_TASK);
        return;
    }
    if (!aIsVisible)
        SetPopupVisible(false);
    StartTask(SLIDE_TASK, SlidePopup(aIsVisible));
}

void AccessoryCataloguePopupView::SetPopupVisible(bool aIsVisible) {
    _IsAnimating = false;
    ViewItemsButton->SetActive(aIsVisible);
    FilterMenu->Show(DURATION, 0);
}

Task AccessoryCataloguePopupView::SlidePopup(bool aShow) {
    const float height = Popup->Height();
    Popup->SetActive(true);
    // With a height of 400 the offset runs from -400 to 0 on the way in, and from 0 to -400 on the
    // way out.
    const auto place = [=, this](float aTime) {
        Popup->SetOffset({0, -height * (aShow ? Slide(1, 0, aTime) : Slide(0, 1, aTime))});
    };
    place(0);
    co_await (aShow ? Seconds(SHOW_DELAY) : EndOfFrame());
    co_await Animate(SLIDE_DURATION, place);
    // The base Hide is named because this class's own would stop at the unchanged state and never
    // fade out.
    if (aShow)
        SetPopupVisible(true);
    else
        BaseFadeTransitionBehavior::Hide(DURATION, 0);
}

void AccessoryCataloguePopupView::OnHideComplete() {
    BaseFadeTransitionBehavior::OnHideComplete();
    FilterList->Dispose();
    PriceFilter->Dispose();
}

void AccessoryCataloguePopupView::Dispose() {
    FilterMenu->Dispose();
    FilterList->Dispose();
    PriceFilter->Dispose();
    StopTask(SLIDE_TASK);
    // Without this reset the next Show would find the state unchanged and start no slide.
    _IsVisibleState = false;
    _IsAnimating = false;
    _IsVisible = false;
    Object()->SetActive(false);
}

} // namespace Orvex::Bikes::View::Components
