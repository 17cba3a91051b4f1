/*
 * Places a row of overlapping cards around a fractional index and turns drags, swipes and taps
 * into moves of that index. A drag shifts DestIndex; Update takes it over into _CurrentIndex, lets
 * the nearest card have the focus and lays the row out. Taps, swipes and releases go through
 * SetFocused instead, whose task writes both indices until the chosen card is in place. Show and
 * Hide frame all this with timed tasks, and gestures are heard only after the one started by Show
 * has run out.
 */
#include "screens/browse/older/carousel/CarouselView.h"

#include "baselib/animation/Easing.h"
#include "baselib/input/InputController.h"
#include "baselib/logging/DebugLogger.h"
#include "screens/browse/common/ScreenMetrics.h"
#include "screens/browse/older/common/Slant.h"

namespace Orvex::Bikes::View::Components::ModelsPanel {

namespace {

constexpr char FOCUS_TASK[] = "Focus";
constexpr float SLIDE_DURATION = 1;

/// A drag that ends within this time is a swipe, and until then it moves nothing.
constexpr double SWIPE_TIME = 0.2;

/// The second half of a double tap must not open the card that the first has focused.
constexpr double SELECT_GUARD_TIME = 0.5;

} // namespace

// The links are null at the two ends of the row, and HandleSwipe relies on that to stop there.
void CarouselView::Initiate() {
    _Items = Object()->GetComponentsInChildren<CarouselItem>();
    std::ranges::reverse(_Items);
    for (size_t i = 0; i < _Items.size(); ++i) {
        _Items[i]->Index = static_cast<int>(i);
        _Items[i]->Previous = i > 0 ? _Items[i - 1] : nullptr;
        _Items[i]->Next = i + 1 < _Items.size() ? _Items[i + 1] : nullptr;
    }
    Measure();
    _Initiated = true;
}

// Stopping the tasks first keeps an AnimateOut that is still waiting from switching the row off
// again.
void CarouselView::Show() {
    StopAllTasks();
    Object()->SetActive(true);
    StartTask(AnimateIn());
    for (CarouselItem* item : _Items) {
        if (_IsAnimating)
            item->Show();
        else if (!_Focused)
            item->SetDirection(item->IsFirst() ? 0 : 1);
    }
}

// An AnimateIn still waiting has to be stopped, or it would add the listeners again and hand the
// cards back to the layout.
void CarouselView::Hide() {
    _Listeners.RenewLifetime();
    StopAllTasks();
    _IsAnimating = true;
    for (CarouselItem* item : _Items)
        item->Hide();
    StartTask(AnimateOut());
}

void CarouselView::OnEnable() {
    if (!_Initiated)
        Initiate();
}

void CarouselView::Update() {
    if (_IsAnimating || _Items.empty())
        return;
    // While the focus task runs it owns both indices, so the cards it passes do not take the focus
    // in turn. Otherwise the new index is taken over here, and the focus is looked at again only
    // if it differs from the old one.
    if (!IsTaskRunning(FOCUS_TASK) && std::exchange(_CurrentIndex, DestIndex) != DestIndex)
        SetIndex(_CurrentIndex, FocusAction::None);
    if (Rect().Size() != _MeasuredSize)
        Measure();
    if (_Items.size() > 1)
        return Arrange();

    CarouselItem& only = *_Items.front();
    only.Rect().SetAnchoredX(0);
    only.SetWidth(Rect().Width());
    only.Object()->Find("TitleLeft")->SetActive(false);
}

void CarouselView::Measure() {
    _MeasuredSize = Rect().Size();
    const float browseWidth = _MeasuredSize.y * Slant::RUN * 2;
    for (CarouselItem* item : _Items) {
        item->Height = _MeasuredSize.y;
        item->MinWidth = browseWidth;
        // This leaves room for one whole sliver at the right. With a width of 1000 and slivers of
        // 200 the focused card gets 900; the next one overlaps it by 100, so it starts at 800 and
        // ends at 1000.
        item->MaxWidth = _MeasuredSize.x - browseWidth / 2;
        item->Initiate();
    }
}

// Needs two cards or more, as the hold-back subtracts 2 from an unsigned size.
void CarouselView::Arrange() {
    const float pixel = 1 / Vosk::StageLib::UI::UICanvasScaler::GetUIScale();
    const float overlap = _Items.front()->MinWidth / 2;
    // The row is held back as its last card comes up, so that this ends at the right edge.
    const float holdBack = Clamp01(_CurrentIndex - static_cast<float>(_Items.size() - 2));
    // Each sliver before the focused card takes up one overlap, so that card lands at 0. With four
    // cards, an overlap of 100 and index 1 the row starts at -100; at index 3 it is held back by
    // one step and starts at -200, which puts the last card at 100.
    float x = (holdBack - _CurrentIndex) * overlap;
    for (CarouselItem* item : _Items) {
        item->SetDirection(std::clamp(static_cast<float>(item->Index) - _CurrentIndex, -1.0f, 1.0f));
        // The lower bound matters in a view so narrow that MaxWidth falls below MinWidth.
        item->SetWidth(std::max(item->MinWidth, Lerp(item->MaxWidth, item->MinWidth, std::abs(item->Direction()))));
        item->Rect().SetAnchoredX(x);
        item->Object()->SetActive(x < Rect().Width() - pixel && x + item->Width() > pixel);
        x += item->Width() - overlap;
    }
}

// The nearest card is chosen: 1.6 gives card 2. An index beyond either end leaves the focus alone,
// and an empty row accepts none, its upper bound being -1.
void CarouselView::SetIndex(float aIndex, FocusAction aAction) {
    if (aIndex >= 0 && aIndex <= static_cast<float>(_Items.size()) - 1)
        SetFocused(_Items[RoundToInt(aIndex)], aAction);
}

void CarouselView::SetFocused(CarouselItem* aItem, FocusAction aAction) {
    // The user moves the focus one card at a time. When the row is put somewhere, the focus has to go all the way.
    const bool isByUser = aAction != FocusAction::None || _IsDragging;
    // With card 1 focused, a tap on card 3 moves to card 2. The neighbour cannot be null, since
    // the wanted card lies on that side.
    if (isByUser && _Focused && aItem != _Focused)
        aItem = aItem->Index < _Focused->Index ? _Focused->Previous : _Focused->Next;

    if (std::exchange(_Focused, aItem) != aItem) {
        for (CarouselItem* item : _Items) {
            item->Focused = item == aItem;
            item->FocusOffset = static_cast<float>(std::abs(item->Index - aItem->Index));
        }
        aItem->SelectTime = Time::Now();
        OnItemFocused(aItem->Name());
    }
    if (aAction == FocusAction::None)
        return;
    // The rest of a drag under way is ignored until the next one begins.
    _IsDragging = false;
    // Both indices get the same value, so Update sees no change left over when the task ends. A
    // release on the focused card comes here too, which brings a half-dragged row back into place.
    StartTask(FOCUS_TASK,
              Animate(ANIM_DUR, [this, from = _CurrentIndex, to = static_cast<float>(aItem->Index)](float aTime) {
                  DestIndex = _CurrentIndex = std::lerp(from, to, Vosk::StageLib::Animation::Easing::expoOut(aTime));
              }));
}

void CarouselView::AddListeners() {
    _Listeners.RenewLifetime();
    auto& input = Vosk::StageLib::Input::InputController::Instance();
    input.BeginDrag.Add(&_Listeners, std::bind_front(&CarouselView::HandleBeginDrag, this));
    input.Drag.Add(&_Listeners, std::bind_front(&CarouselView::HandleDrag, this));
    input.EndTouch.Add(&_Listeners, std::bind_front(&CarouselView::HandleEndTouch, this));
    input.Swipe.Add(&_Listeners, std::bind_front(&CarouselView::HandleSwipe, this));
    input.Tap.Add(&_Listeners, std::bind_front(&CarouselView::HandleTap, this));
}

void CarouselView::HandleBeginDrag(const Touch&) {
    _IsDragging = true;
    _TouchStart = Time::Now();
}

// Dragging over half the screen's width moves the row by one card, and to the left means a higher
// index.
void CarouselView::HandleDrag(const Touch& aTouch) {
    if (_IsDragging && !IsTaskRunning(FOCUS_TASK) && Time::Now() - _TouchStart >= SWIPE_TIME)
        DestIndex = std::max(0.0f, DestIndex - aTouch.Delta.x / (Screen::Size().x / 2));
}

void CarouselView::HandleEndTouch(const Touch&) {
    _IsDragging = false;
    if (_Focused)
        SetFocused(_Focused, FocusAction::Release);
}

void CarouselView::HandleSwipe(const Touch& aTouch) {
    if (!_Focused || Time::Now() - _TouchStart > SWIPE_TIME ||
        !HasDirection(aTouch.Direction, SwipeDirection::Horizontal))
        return;
    if (CarouselItem* neighbour = aTouch.Direction == SwipeDirection::Left ? _Focused->Next : _Focused->Previous)
        SetFocused(neighbour, FocusAction::Swipe);
}

// A press on one of a card's buttons is the button's, and makes no tap.
void CarouselView::HandleTap(const Touch& aTouch) {
    const auto hit =
        std::ranges::find_if(_Items, [&](const CarouselItem* aItem) { return aItem->IsTouchGood(aTouch.Position); });
    if (hit == _Items.end())
        return;
    // A first tap only moves the focus. This also deals with a row that has no focus yet, so
    // _Focused is set from here on.
    if (*hit != _Focused)
        return SetFocused(*hit, FocusAction::Tap);
    if (Time::Now() - _Focused->SelectTime < SELECT_GUARD_TIME)
        return;
    // The task must stop before DestIndex is set, as its next step would overwrite it.
    StopTask(FOCUS_TASK);
    // Stopped short, the row would stay between two cards, and the wrong one be remembered.
    DestIndex = static_cast<float>(_Focused->Index);
    OnSelectItem(_Focused->Name());
}

Task CarouselView::AnimateIn() {
    co_await Seconds(SLIDE_DURATION);
    AddListeners();
    _IsAnimating = false;
}

// _IsAnimating stays set, which tells the next Show to bring the cards back in.
Task CarouselView::AnimateOut() {
    co_await Seconds(SLIDE_DURATION);
    Vosk::StageLib::Utilities::Logging::DebugLogger::Log("CarouselView::AnimateOut -> setActive(false);");
    Object()->SetActive(false);
}

} // namespace Orvex::Bikes::View::Components::ModelsPanel
