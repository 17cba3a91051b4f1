/*
 * Turns finger positions into taps, drags, long presses, swipes, pinches and rotations, all
 * reported through one listener. Any change in the set of fingers ends the current stroke, and
 * only a landing finger can begin one. Moves store positions, which TrackStroke compares with the
 * last grip. A wheel runs as a separate pinch, which a landing finger ends. The listener may call
 * Abort inside a report, so the stroke can vanish while it is being tracked.
 */
#include "platform/input/GestureRecognizer.h"

namespace Orvex {

using enum GestureKind;

namespace {

/// The seconds in which a wheel pinch pays out about two thirds of what is left.
constexpr float WHEEL_EASE_TIME = 0.07f;
constexpr float WHEEL_REST_PIXELS = 0.25f;

// A tie goes to the horizontal axis: (5, 5) is Right, while (3, -4) is Down.
SwipeDirection DirectionOf(Vector2 aWay) {
    if (std::abs(aWay.x) >= std::abs(aWay.y))
        return aWay.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return aWay.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

} // namespace

void GestureRecognizer::BeginFrame(double aTime) {
    _DeltaTime = float(aTime - _Time);
    _Time = aTime;
}

void GestureRecognizer::EndFrame() {
    for (Finger& finger : _Fingers)
        TrackRest(finger);
    TrackStroke();
    TrackLongPress();
    TrackWheel();
}

void GestureRecognizer::Press(int aId, Vector2 aPosition, bool aIsOnInterface) {
    // An id that is still down is lifted first, so ids stay unique in the list.
    Release(aId);
    // Pending moves belong to the old stroke and must be counted before the new finger joins the
    // list, where CurrentGrip would take it for the second point.
    TrackStroke();
    _Fingers.push_back({aId, FreeIndex(), aPosition, aPosition, aPosition, _Time, _Time, aIsOnInterface});
    ReportFinger(FingerDown, _Fingers.back(), _Time);
    EndWheel();
    // The old stroke's end reports go out before BeginStroke replaces it, so a second finger
    // closes a running drag.
    EndStroke();
    BeginStroke();
}

void GestureRecognizer::Move(int aId, Vector2 aPosition) {
    if (Finger* finger = Find(aId)) {
        finger->Position = aPosition;
        // Once set, this stays set: a finger that wanders off and comes back is no tap.
        finger->HasMoved |= glm::distance(finger->Start, aPosition) > _Settings.MoveTolerance;
        // A drag begins where it leaves the tolerance, or a slow frame would swallow the start of it.
        if (_Stroke && !_Stroke->HasTwoFingers && !_Stroke->IsDragging)
            TrackStroke();
    }
}

void GestureRecognizer::Release(int aId) {
    const Finger* found = Find(aId);
    if (!found)
        return;
    // The last moves are counted while the finger is still in the list, as CurrentGrip needs it
    // there.
    TrackStroke();

    // A copy, because the erase below invalidates the pointer.
    const Finger finger = *found;
    // Checked with the lifting finger included, so one finger that moved or stayed too long spoils
    // the tap for both.
    const bool areAllTapping = std::ranges::all_of(_Fingers, [this](const Finger& aFinger) { return IsTap(aFinger); });
    std::erase_if(_Fingers, [aId](const Finger& aFinger) { return aFinger.Id == aId; });
    if (finger.IsStationary)
        ReportFinger(StationaryEnd, finger, finger.RestTime);
    ReportFinger(FingerUp, finger, finger.DownTime);
    if (IsTap(finger))
        _Report({.Kind = FingerTap,
                 .Finger = finger.Index,
                 .Position = finger.Position,
                 .Count = CountTap(_FingerTaps, finger.Position)});

    // The fingers that stay start nothing new, or lifting them unevenly after a pinch would jerk the view.
    const std::optional<Stroke> stroke = _Stroke;
    EndStroke();
    if (!stroke)
        return;
    RecognizeSwipe(*stroke);
    if (areAllTapping) {
        const Vector2 centre = stroke->Last.Centre();
        _Report({.Kind = stroke->HasTwoFingers ? TwoFingerTap : Tap,
                 .Position = centre,
                 .Count = CountTap(stroke->HasTwoFingers ? _TwoFingerTaps : _Taps, centre)});
    }
}

void GestureRecognizer::Cancel() {
    // The order matters: EndStroke sends the stroke's end reports, which Abort would drop. Abort
    // then marks the fingers, so releasing them makes neither a tap nor a swipe.
    EndStroke();
    Abort();
    while (!_Fingers.empty())
        Release(_Fingers.back().Id);
}

void GestureRecognizer::Zoom(Vector2 aPosition, float aDistance) {
    if (!_Fingers.empty())
        return;
    if (!_Wheel)
        _Wheel = WheelPinch{};
    _Wheel->Position = aPosition;
    // Further calls join the running pinch: with 30 left, another 20 makes 50, while -30 brings it
    // to rest.
    _Wheel->Remaining += aDistance;
}

bool GestureRecognizer::Abort() {
    const bool wasRunning = (_Wheel && _Wheel->HasBegun) ||
                            (_Stroke && (_Stroke->IsDragging || _Stroke->IsPinching || _Stroke->IsRotating));
    _Stroke.reset();
    _Wheel.reset();
    // BeginStroke refuses while any finger is marked, so no stroke starts until all of these have
    // lifted.
    for (Finger& finger : _Fingers)
        finger.IsAborted = true;
    return wasRunning;
}

GestureRecognizer::Finger* GestureRecognizer::Find(int aId) {
    const auto found = std::ranges::find(_Fingers, aId, &Finger::Id);
    return found == _Fingers.end() ? nullptr : &*found;
}

// Gives the lowest unused index: with 0 and 2 down, the next finger becomes 1 and the others keep
// theirs.
int GestureRecognizer::FreeIndex() const {
    int index = 0;
    while (std::ranges::count(_Fingers, index, &Finger::Index))
        ++index;
    return index;
}

// With one finger both points are the same, so the centre is that finger and the spread is 0. The
// list must not be empty.
GestureRecognizer::Grip GestureRecognizer::CurrentGrip() const {
    return {_Fingers.front().Position, _Fingers.back().Position};
}

bool GestureRecognizer::IsTap(const Finger& aFinger) const {
    return !aFinger.HasMoved && !aFinger.IsAborted && !aFinger.IsOnInterface &&
           _Time - aFinger.DownTime <= _Settings.TapTime;
}

// Both limits compare with the previous tap, not the first, so a long series may drift. A tap that
// is too late or too far away starts again at 1.
int GestureRecognizer::CountTap(TapSeries& aSeries, Vector2 aPosition) {
    const bool continues = _Time - aSeries.Time <= _Settings.MultiTapTime &&
                           glm::distance(aSeries.Position, aPosition) <= _Settings.MultiTapDistance;
    aSeries = {aPosition, _Time, continues ? aSeries.Count + 1 : 1};
    return aSeries.Count;
}

// Distance is measured from the resting place, not from the last frame, so a slow drift adds up
// until it counts as movement and restarts the wait.
void GestureRecognizer::TrackRest(Finger& aFinger) {
    if (glm::distance(aFinger.Position, aFinger.RestPosition) > _Settings.MoveTolerance) {
        if (std::exchange(aFinger.IsStationary, false))
            ReportFinger(StationaryEnd, aFinger, aFinger.RestTime);
        aFinger.RestPosition = aFinger.Position;
        aFinger.RestTime = _Time;
    } else if (aFinger.IsStationary) {
        ReportFinger(Stationary, aFinger, aFinger.RestTime);
    } else if (_Time - aFinger.RestTime >= _Settings.StationaryTime) {
        aFinger.IsStationary = true;
        ReportFinger(StationaryBegin, aFinger, _Time);
    }
}

// The caller's aSince gives Time its meaning: time since landing for FingerUp, since the rest
// began for Stationary and StationaryEnd, and zero for FingerDown and StationaryBegin.
void GestureRecognizer::ReportFinger(GestureKind aKind, const Finger& aFinger, double aSince) {
    _Report({.Kind = aKind, .Finger = aFinger.Index, .Position = aFinger.Position, .Time = float(_Time - aSince)});
}

void GestureRecognizer::BeginStroke() {
    // Three or more fingers make no stroke, and lifting back to two does not start one, since only
    // Press calls this.
    if (_Fingers.size() > 2 || std::ranges::any_of(_Fingers, &Finger::IsAborted))
        return;
    const Grip grip = CurrentGrip();
    _Stroke =
        Stroke{_Fingers.size() == 2, std::ranges::any_of(_Fingers, &Finger::IsOnInterface), grip, grip, _Time, _Time};
}

void GestureRecognizer::TrackStroke() {
    if (!_Stroke)
        return;
    const Grip grip = CurrentGrip();
    // Runs along while the centre is near its start, so holding still before a flick does not
    // lower the speed of the swipe.
    if (glm::distance(grip.Centre(), _Stroke->Start.Centre()) <= _Settings.MoveTolerance)
        _Stroke->RestTime = _Time;
    if (!_Stroke->IsOnInterface) {
        TrackDrag(grip);
        // Tested again because the listener may have aborted during the drag report.
        if (_Stroke && _Stroke->HasTwoFingers)
            TrackPinchAndRotation(grip);
    }
    // Updated last, because the trackers take their deltas from the previous grip.
    if (_Stroke)
        _Stroke->Last = grip;
}

void GestureRecognizer::TrackDrag(const Grip& aGrip) {
    const bool isPair = _Stroke->HasTwoFingers;
    const Vector2 centre = aGrip.Centre(), start = _Stroke->Start.Centre(), last = _Stroke->Last.Centre();
    if (_Stroke->IsDragging) {
        if (centre != last)
            _Report({.Kind = isPair ? TwoFingerDragMove : DragMove, .Position = centre, .Delta = centre - last});
    } else if (glm::distance(centre, start) > _Settings.MoveTolerance) {
        _Stroke->IsDragging = true;
        // This report carries the whole way so far as its two positions; later moves add only what
        // follows.
        _Report({.Kind = isPair ? TwoFingerDragBegin : DragBegin, .Position = centre, .StartPosition = start});
    }
}

void GestureRecognizer::TrackPinchAndRotation(const Grip& aGrip) {
    const Stroke before = *_Stroke;
    const float spread = aGrip.Spread() - before.Last.Spread();
    const float turn = DeltaAngle(before.Last.Angle(), aGrip.Angle());
    // Summing the turns lets the total pass half a turn, which a single angle from atan2 cannot
    // show.
    _Stroke->TotalAngle += turn;
    // Once over its threshold a pinch goes on, even when the fingers return to their first
    // distance. The same holds for a rotation.
    _Stroke->IsPinching |= std::abs(aGrip.Spread() - before.Start.Spread()) > _Settings.PinchDistance;
    _Stroke->IsRotating |= std::abs(_Stroke->TotalAngle) > _Settings.RotationAngle;
    // The reports below read only the copies, so an Abort from one of them cannot pull the stroke
    // away from the next.
    const Stroke after = *_Stroke;

    if (after.IsPinching != before.IsPinching)
        ReportGrip(PinchBegin, aGrip);
    else if (after.IsPinching && spread != 0)
        ReportGrip(PinchMove, aGrip, spread);

    if (after.IsRotating != before.IsRotating)
        ReportGrip(RotationBegin, aGrip);
    else if (after.IsRotating && turn != 0)
        ReportGrip(RotationMove, aGrip, turn);
}

void GestureRecognizer::TrackLongPress() {
    // The wait counts from the stroke's start, so a second finger begins it anew, and each stroke
    // reports at most one long press.
    if (!_Stroke || _Stroke->IsOnInterface || _Stroke->HasLongPressed ||
        std::ranges::any_of(_Fingers, &Finger::HasMoved) || _Time - _Stroke->StartTime < _Settings.LongPressTime)
        return;
    _Stroke->HasLongPressed = true;
    _Report({.Kind = _Stroke->HasTwoFingers ? TwoFingerLongPress : LongPress, .Position = _Stroke->Last.Centre()});
}

void GestureRecognizer::EndStroke() {
    // Emptied before the reports, so an Abort from the listener finds no stroke running.
    const std::optional<Stroke> stroke = std::exchange(_Stroke, std::nullopt);
    if (!stroke)
        return;
    if (stroke->IsDragging)
        _Report({.Kind = stroke->HasTwoFingers ? TwoFingerDragEnd : DragEnd, .Position = stroke->Last.Centre()});
    if (stroke->IsPinching)
        ReportGrip(PinchEnd, stroke->Last);
    if (stroke->IsRotating)
        ReportGrip(RotationEnd, stroke->Last, stroke->TotalAngle);
}

void GestureRecognizer::RecognizeSwipe(const Stroke& aStroke) {
    const Vector2 way = aStroke.Last.Centre() - aStroke.Start.Centre();
    // At least one frame and one millisecond, which prevents a division by zero: 100 pixels within
    // a frame of 0.02 s give 5000 pixels a second.
    const float duration = std::max({float(_Time - aStroke.RestTime), _DeltaTime, 0.001f});
    const float speed = glm::length(way) / duration;
    if (glm::length(way) >= _Settings.SwipeDistance && speed >= _Settings.SwipeSpeed)
        _Report({.Kind = aStroke.HasTwoFingers ? TwoFingerSwipe : Swipe,
                 .Position = aStroke.Start.Centre(),
                 .Speed = speed,
                 .Direction = DirectionOf(way)});
}

void GestureRecognizer::ReportGrip(GestureKind aKind, const Grip& aGrip, float aAmount) {
    _Report({.Kind = aKind, .Position = aGrip.First, .SecondPosition = aGrip.Second, .Amount = aAmount});
}

void GestureRecognizer::TrackWheel() {
    if (!_Wheel)
        return;
    // The easing alone never reaches zero, so a remainder this small is dropped to let the pinch
    // end.
    if (std::abs(_Wheel->Remaining) < WHEEL_REST_PIXELS)
        return EndWheel();

    const Grip grip{_Wheel->Position, _Wheel->Position};
    // The share follows the frame time, so the pace does not depend on the frame rate: of 100
    // pixels, 0.07 s pays out about 63.
    const float step = _Wheel->Remaining * (1 - std::exp(-_DeltaTime / WHEEL_EASE_TIME));
    _Wheel->Remaining -= step;
    if (!std::exchange(_Wheel->HasBegun, true))
        ReportGrip(PinchBegin, grip);
    ReportGrip(PinchMove, grip, step);
}

void GestureRecognizer::EndWheel() {
    // A wheel pinch that has not reported its begin ends silently, which keeps begin and end
    // paired.
    if (const auto wheel = std::exchange(_Wheel, std::nullopt); wheel && wheel->HasBegun)
        ReportGrip(PinchEnd, {wheel->Position, wheel->Position});
}

} // namespace Orvex
