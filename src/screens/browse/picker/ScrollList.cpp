/*
 * Lays out the entries as a ring of rows around a scroll position, and moves that position by
 * drag, wheel, step or tap. Changes go through MoveTo, which stores the position and lets
 * ValidatePositions derive the place and scale of the rows from it. Movements run as one named
 * task, so starting one replaces the last, and the animated ones finish in ComeToRest, which
 * offers the select button of the centred row. Row i shows item i, and SetItems keeps the two
 * lists equally long.
 */
#include "screens/browse/picker/ScrollList.h"

#include "baselib/animation/Easing.h"
#include "baselib/logging/DebugLogger.h"
#include "baselib/math/CubicFunction.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace Orvex::Bikes::View::Components::Settings {

namespace Easing = Vosk::StageLib::Animation::Easing;
using Vosk::StageLib::Math::CubicFunction;

namespace {

/// Following a finger, coasting and scrolling to a row exclude each other, so they share a name.
constexpr char MOVE_TASK[] = "Move";
constexpr float SNAP_DURATION = 0.3f;

} // namespace

void ScrollList::SetItems(std::vector<ListItem> aItems) {
    if (!_ItemTemplate)
        throw std::logic_error("No item template assigned");
    _Tasks.StopAll();
    _IsDragging = false;
    _Items = std::move(aItems);
    // CreateRow sizes new frames by this height, so it is set first.
    _RowHeight = _DefaultRowHeight;

    while (_Rows.size() < _Items.size())
        _Rows.push_back(CreateRow());
    for (; _Rows.size() > _Items.size(); _Rows.pop_back())
        _Rows.back().Frame->Destroy();
    for (size_t i = 0; i < _Rows.size(); ++i)
        _Rows[i].Content->GetComponentInChildren<TextElement>()->SetText(_Items[i].Label);

    _TargetPosition = 0;
    MoveTo(0);
}

int ScrollList::CurrentIndex() const {
    // Position 3.7 of four rows rounds to 4, which the modulo brings back to row 0.
    return _Items.empty() ? 0 : RoundToInt(Wrap(_ScrollPosition)) % Count();
}

const ListItem* ScrollList::CurrentItem() const {
    return _Items.empty() ? nullptr : &_Items[CurrentIndex()];
}

int ScrollList::GetItemIndex(Vector2 aScreenPosition) const {
    const auto nearest = std::ranges::min_element(
        _Rows, {}, [&](const Row& aRow) { return std::abs(aRow.Frame->ScreenToLocal(aScreenPosition).y); });
    return static_cast<int>(nearest - _Rows.begin());
}

void ScrollList::SetScrollPosition(float aTargetPosition, float aDuration) {
    if (_IsDragging)
        return;
    // A repeated request for the same target leaves the running animation alone, unless its
    // duration is 0 or less.
    const bool isOnItsWay = std::exchange(_TargetPosition, aTargetPosition) == aTargetPosition;
    if (!IsActiveInHierarchy())
        MoveTo(aTargetPosition);
    else if (aDuration <= 0 || !isOnItsWay)
        _Tasks.Start(MOVE_TASK, AnimatePosition(aDuration));
}

void ScrollList::Step(int aRows) {
    // Counts from the target, not from the current position, so quick steps add up. In a list of
    // five, one step past row 4 wraps to row 0.
    SetScrollPosition(Wrap(std::rint(_TargetPosition) + static_cast<float>(aRows)), SNAP_DURATION);
}

void ScrollList::BeginDrag(Vector2 aScreenPosition) {
    // Set even when no drag starts, as EndDrag needs the position and _DidDrag to recognise a tap.
    _PointerPosition = aScreenPosition;
    _DidDrag = false;
    _SpeedTracker.Clear();
    _IsDragging = Count() > 1 && !ButtonControl;
    if (_IsDragging)
        _Tasks.Start(MOVE_TASK, TrackSpeed());
}

void ScrollList::DragTo(Vector2 aScreenPosition) {
    // Movement below the platform's drag distance may still be a tap. _PointerPosition stays at
    // the press until then, so the first real move makes up for the slack.
    const auto slack = static_cast<float>(QGuiApplication::styleHints()->startDragDistance());
    if (!_IsDragging || (!_DidDrag && glm::distance(aScreenPosition, _PointerPosition) < slack))
        return;
    _DidDrag = true;
    const float travel =
        ScreenToLocal(aScreenPosition).y - ScreenToLocal(std::exchange(_PointerPosition, aScreenPosition)).y;
    // Left unwrapped, so that TrackSpeed sees no jump at the ends of the ring. A travel of 100 on
    // rows 200 high moves the list by half a row.
    MoveTo(_ScrollPosition + travel / _RowHeight);
}

void ScrollList::EndDrag() {
    if (_Items.empty())
        return;
    _IsDragging = false;
    const float speed = _SpeedTracker.Value();
    if (_DidDrag && std::abs(speed) > DRAG_SPEED_THRESHOLD)
        return _Tasks.Start(MOVE_TASK, ContinueMovement(speed));

    // A slow drag settles on the nearest row, a tap goes to the row under the pointer.
    const int target = _DidDrag ? CurrentIndex() : GetItemIndex(_PointerPosition);
    const bool tappedCurrent = !_DidDrag && target == CurrentIndex();
    SnapTo(target);
    // The handler gets a copy, so its argument survives even if it replaces the items.
    if (tappedCurrent)
        RunReporting([this] { CurrentItemClicked(ListItem(*CurrentItem())); });
}

void ScrollList::SetSelectedState(int aIndex, bool aIsSelected) {
    if (aIndex >= 0 && aIndex < Count())
        _Rows[aIndex].Marker->SetActive(aIsSelected);
}

void ScrollList::ResetAll() {
    for (const Row& row : _Rows) {
        row.Marker->SetActive(false);
        row.SelectButton->SetActive(false);
    }
}

void ScrollList::UpdateSelectLabel(const QString& aSelectLabel) {
    // Kept for rows that CreateRow makes later.
    _SelectLabel = aSelectLabel;
    for (const Row& row : _Rows)
        row.SelectButton->Find<TextElement>("Text")->SetText(aSelectLabel);
}

void ScrollList::mousePressEvent(QMouseEvent* aEvent) {
    aEvent->accept();
    if (aEvent->button() == Qt::LeftButton)
        BeginDrag(Screen::FromWindow(aEvent->scenePosition()));
}

void ScrollList::mouseMoveEvent(QMouseEvent* aEvent) {
    DragTo(Screen::FromWindow(aEvent->scenePosition()));
}

void ScrollList::mouseReleaseEvent(QMouseEvent* aEvent) {
    if (aEvent->button() == Qt::LeftButton)
        EndDrag();
}

void ScrollList::mouseUngrabEvent() {
    if (std::exchange(_IsDragging, false))
        SnapTo(CurrentIndex());
}

void ScrollList::wheelEvent(QWheelEvent* aEvent) {
    aEvent->accept();
    // One notch is 120, so a delta of 240 steps back two rows.
    Step(-aEvent->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep);
}

void ScrollList::geometryChange(const QRectF& aNew, const QRectF& aOld) {
    Element::geometryChange(aNew, aOld);
    ValidatePositions();
}

void ScrollList::OnHierarchyChanged() {
    if (IsActiveInHierarchy())
        return;
    _Tasks.StopAll();
    _IsDragging = false;
}

ScrollList::Row ScrollList::CreateRow() {
    auto* frame = Create<Element>("Item", _ItemContainer ? _ItemContainer : this);
    frame->SetAnchorMin({0, 0.5f});
    frame->SetAnchorMax({1, 0.5f});
    frame->SetOffsets({0, -_RowHeight / 2}, {0, _RowHeight / 2});

    auto* content = Scene::Instantiate<Element>(_ItemTemplate, frame);
    auto* button = content->Find<Button>("SelectButton");
    button->SetActive(false);
    button->Find<TextElement>("Text")->SetText(_SelectLabel);
    button->OnClick.Add(this, &ScrollList::Select);
    SceneObject* marker = content->Find("Selected");
    marker->SetActive(false);
    return {frame, content, marker, button};
}

void ScrollList::MoveTo(float aPosition) {
    _ScrollPosition = aPosition;
    ValidatePositions();
}

void ScrollList::ValidatePositions() {
    // The height is a divisor below; geometryChange repeats the layout when the size changes.
    if (Height() <= 0)
        return;
    const float ring = static_cast<float>(_Rows.size()) * _RowHeight;
    for (int i = 0; const Row& row : _Rows) {
        // The remainder takes the shorter way round: with five rows of 200 at position 0, row 4
        // comes out at 200 instead of -800, next to row 0.
        float y = std::remainder((Wrap(_ScrollPosition) - static_cast<float>(i)) * _RowHeight, ring);
        // The further out, the closer together and the smaller, as on a drum.
        const float squeeze = 2 * (1 - _BorderItemScale) * _RowHeight * Easing::sineIn(Clamp01(std::abs(y) / Height()));
        // Moves the row towards the centre from either side. With a border scale of 1 the squeeze
        // is 0 and the rows stay evenly spaced.
        y -= y < 0 ? -squeeze : squeeze;
        row.Frame->SetAnchoredPosition({0, y});
        row.Content->SetLocalScale(
            Vector2(Lerp(1, _BorderItemScale, Easing::circIn(Clamp01(2 * std::abs(y) / Height())))));
        // The button selects the centred row, so it must not travel away with another.
        if (i++ != CurrentIndex())
            row.SelectButton->SetActive(false);
    }
}

void ScrollList::ComeToRest(float aPosition) {
    MoveTo(Wrap(aPosition));
    if (!_Items.empty())
        SetSelectButtonState(CurrentIndex(), true);
}

void ScrollList::SetSelectButtonState(int aIndex, bool aState) {
    Vosk::StageLib::Utilities::Logging::DebugLogger::Log("SetSelectButtonState :: {0} - {1} - {2}", aIndex, _LastIndex,
                                                         CurrentSelectionIndex);
    if (_LastIndex >= 0 && _LastIndex < Count())
        _Rows[_LastIndex].SelectButton->SetActive(false);
    // The row that is already selected gets no button.
    if (aIndex == CurrentSelectionIndex)
        return;
    _Rows[aIndex].SelectButton->SetActive(aState);
    _LastIndex = aIndex;
}

void ScrollList::Select() {
    Vosk::StageLib::Utilities::Logging::DebugLogger::Log("We hit the select button");
    ResetAll();
    CurrentSelectionIndex = CurrentIndex();
    SetSelectedState(CurrentSelectionIndex, true);
    ItemSelected(ListItem(*CurrentItem()));
}

// Sets the target directly, since SetScrollPosition would ignore a return to the row it last aimed
// at, as after a small drag.
void ScrollList::SnapTo(int aIndex) {
    _TargetPosition = static_cast<float>(aIndex);
    _Tasks.Start(MOVE_TASK, AnimatePosition(SNAP_DURATION));
}

Task ScrollList::TrackSpeed() {
    // Runs until another move replaces it or the tasks are stopped. A finger held still adds
    // zeros, so a pause before the release lowers the average.
    for (float last = _ScrollPosition;;)
        if (const float elapsed = co_await NextFrame(); elapsed > 0)
            _SpeedTracker.Add((_ScrollPosition - std::exchange(last, _ScrollPosition)) / elapsed);
}

Task ScrollList::AnimatePosition(float aDuration) {
    const float start = _ScrollPosition;
    // From 4.6 to row 0 of five the remainder is 0.4, so the animation ends at 5, which Wrap turns
    // into 0.
    const float end = start + std::remainder(_TargetPosition - start, static_cast<float>(std::max(1, Count())));
    co_await Animate(aDuration, [=, this](float aTime) { MoveTo(Wrap(SmoothStep(start, end, aTime))); });
    ComeToRest(_TargetPosition);
}

Task ScrollList::ContinueMovement(float aSpeed) {
    // Opposes the speed: 2 rows per second gives -20, and -2 gives 20.
    const float braking = -(aSpeed * DECELERATION_MULTIPLIER + std::copysign(DECELERATION_CONSTANT, aSpeed));
    _TargetPosition = std::rint(CubicFunction::AnimateToStandStill(_ScrollPosition, aSpeed, braking).End());
    // Rounding can put the target behind the movement: at 2.1, a standstill at 2.3 rounds to row
    // 2. The list then scrolls back to it.
    if ((_TargetPosition - _ScrollPosition) / aSpeed <= 0) {
        co_await AnimatePosition(SNAP_DURATION);
        co_return;
    }
    // Starts at the release speed, so the list coasts on without a jolt and still ends on a whole
    // row.
    const auto motion = CubicFunction::AnimateFromTo(_ScrollPosition, _TargetPosition, aSpeed);
    co_await Animate(motion.Duration, [&](float aTime) { MoveTo(Wrap(motion.At(aTime * motion.Duration))); });
    ComeToRest(_TargetPosition);
}

} // namespace Orvex::Bikes::View::Components::Settings
