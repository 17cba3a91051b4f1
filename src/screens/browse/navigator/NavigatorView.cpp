/*
 * Slides between pages held in a list. A button leads to NavigateTo, which checks the target and
 * starts the one move task; that task changes the index and the buttons only when the slide is
 * over.
 */
#include "screens/browse/navigator/NavigatorView.h"

#include "screens/browse/common/ScreenMetrics.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr char NAVIGATE_TASK[] = "Navigate";
constexpr float MOVE_DURATION = 0.3f;

void SetHorizontalOffset(const NavigatorViewItem& aPage, float aOffset) {
    aPage.Rect()->SetOffset({aOffset, aPage.Rect()->Offset().y});
}

} // namespace

void NavigatorView::NavigateTo(int aDirection) {
    const int next = _CurrentItemIndex + aDirection;
    // Until a move ends the index still names the page being left, so a second move must not start
    // from it.
    if (aDirection != 0 && next >= 0 && next < _Items.size() && !IsTaskRunning(NAVIGATE_TASK))
        StartTask(NAVIGATE_TASK, Navigate(next));
}

void NavigatorView::SetTitle(const QString& aTitle) {
    HeaderLabel->SetText(aTitle);
}

void NavigatorView::UpdateButtonState() {
    BackButton->SetActive(_CurrentItemIndex > 0);
    // With one page, or none, both buttons are off.
    ForwardButton->SetActive(_CurrentItemIndex < _Items.size() - 1);
}

void NavigatorView::Start() {
    BackButton->OnClick.Add(this, &NavigatorView::OnBack);
    ForwardButton->OnClick.Add(this, &NavigatorView::OnForward);
    if (!_Items.isEmpty()) {
        _Items.first()->Show(MOVE_DURATION, 0);
        SetTitle(_Items.first()->Title);
    }
    UpdateButtonState();
}

Task NavigatorView::Navigate(int aNextIndex) {
    co_await EndOfFrame();
    NavigatorViewItem* current = _Items[_CurrentItemIndex];
    NavigatorViewItem* next = _Items[aNextIndex];
    current->Hide(MOVE_DURATION, 0);
    next->Show(MOVE_DURATION, 0);
    SetTitle(next->Title);

    // Forward on a canvas 400 wide, the old page goes from 0 to -400 and the new one from 400 to
    // 0. Going back swaps the signs.
    const float distance = aNextIndex > _CurrentItemIndex ? CanvasSize().x : -CanvasSize().x;
    co_await Animate(MOVE_DURATION, [=](float aTime) {
        SetHorizontalOffset(*current, Slide(0, -distance, aTime));
        SetHorizontalOffset(*next, Slide(distance, 0, aTime));
    });

    // The old page is in view until the slide ends, so its content must last until here.
    current->Dispose();
    _CurrentItemIndex = aNextIndex;
    UpdateButtonState();
}

} // namespace Orvex::Bikes::View::Components
