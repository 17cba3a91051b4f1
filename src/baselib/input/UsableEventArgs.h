#pragma once

#include "platform/input/KeyCode.h"
#include "platform/input/SwipeDirection.h"
#include "platform/math/Math.h"

// The records of the input events. Positions are screen pixels with y up.

namespace Vosk::StageLib::Input {

struct UsableEventArgs {
    /// Keeps the event from the listeners that have not run yet.
    void Use() { Used = true; }

    bool Used = false;
};

struct MonoTouchEventArgs : UsableEventArgs {
    /// The finger's index; -1 for a gesture.
    int Id = 0;
    Orvex::Vector2 Position{0};
    Orvex::Vector2 StartPosition{0};
    Orvex::SwipeDirection Direction = Orvex::SwipeDirection::None;
    /// Since the last report.
    Orvex::Vector2 Delta{0};
    float Time = 0;
    float Speed = 0;
    int Count = 0;
};

struct MultiTouchEventArgs : UsableEventArgs {
    Orvex::Vector2 Position1{0};
    Orvex::Vector2 Position2{0};
    /// The change of the fingers' distance, or of their angle.
    float Delta = 0;
};

struct UIKeyEventArgs : UsableEventArgs {
    explicit UIKeyEventArgs(Orvex::KeyCode aKey) : Key(aKey) {}

    const Orvex::KeyCode Key;
};

struct UIResizeEventArgs : UsableEventArgs {
    explicit UIResizeEventArgs(Orvex::Vector2 aNewSize) : NewSize(aNewSize) {}

    Orvex::Vector2 NewSize;
};

} // namespace Vosk::StageLib::Input
