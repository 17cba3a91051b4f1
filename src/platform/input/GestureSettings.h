#pragma once

namespace Orvex {

/// The recogniser's thresholds, in pixels, seconds and degrees. The defaults suit a finger.
struct GestureSettings {
    /// How far a press may wander and still be a tap or a long press.
    float MoveTolerance = 10;
    float TapTime = 0.5f;
    /// Taps this close in time and place count up.
    float MultiTapTime = 0.35f;
    float MultiTapDistance = 48;
    float LongPressTime = 0.8f;
    float StationaryTime = 0.1f;
    float SwipeDistance = 40;
    float SwipeSpeed = 150;
    float PinchDistance = 12;
    float RotationAngle = 8;

    static constexpr GestureSettings TouchScreen() { return {}; }
    static constexpr GestureSettings Mouse() {
        return {.MoveTolerance = 5, .MultiTapTime = 0.4f, .MultiTapDistance = 24};
    }
};

} // namespace Orvex
