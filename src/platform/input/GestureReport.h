#pragma once

#include "platform/input/SwipeDirection.h"
#include "platform/math/Math.h"

#include <functional>

namespace Orvex {

enum class GestureKind {
    FingerDown,
    FingerUp,
    StationaryBegin,
    Stationary,
    StationaryEnd,
    FingerTap,

    DragBegin,
    DragMove,
    DragEnd,
    LongPress,
    Swipe,
    Tap,

    TwoFingerDragBegin,
    TwoFingerDragMove,
    TwoFingerDragEnd,
    TwoFingerLongPress,
    TwoFingerSwipe,
    TwoFingerTap,

    PinchBegin,
    PinchMove,
    PinchEnd,
    RotationBegin,
    RotationMove,
    RotationEnd,
};

/// One thing that the recogniser saw. Positions are screen pixels with y up; what a kind does not have stays zero.
struct GestureReport {
    GestureKind Kind;
    /// The finger's index; -1 for a gesture.
    int Finger = -1;
    /// The finger, the middle of a gesture's fingers, the start of a swipe, or the first finger of a pinch or rotation.
    Vector2 Position{0};
    Vector2 SecondPosition{0};
    Vector2 StartPosition{0};
    Vector2 Delta{0};
    /// The change of the fingers' distance or angle; at the end of a rotation, its whole angle.
    float Amount = 0;
    float Time = 0;
    float Speed = 0;
    SwipeDirection Direction = SwipeDirection::None;
    int Count = 0;
};

using GestureListener = std::function<void(const GestureReport&)>;

} // namespace Orvex
