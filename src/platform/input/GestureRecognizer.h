#pragma once

#include "platform/input/GestureReport.h"
#include "platform/input/GestureSettings.h"

#include <optional>
#include <vector>

namespace Orvex {

/// Turns finger positions into gestures. A frame is BeginFrame, that frame's presses, moves and releases in order, and
/// EndFrame; all moves in a row are reported as one. The listener may call Abort.
class GestureRecognizer {
public:
    explicit GestureRecognizer(GestureListener aListener) : _Report(std::move(aListener)) {}

    void SetSettings(const GestureSettings& aSettings) { _Settings = aSettings; }

    void BeginFrame(double aTime);
    void EndFrame();

    /// A press that the interface took is still reported as a finger, but the only gesture it can make is a swipe.
    void Press(int aId, Vector2 aPosition, bool aIsOnInterface = false);
    void Move(int aId, Vector2 aPosition);
    void Release(int aId);
    /// Lifts every finger without a tap or a swipe.
    void Cancel();

    /// A pinch without fingers, as from a wheel. The distance is paid out smoothly over the next frames.
    void Zoom(Vector2 aPosition, float aDistance);

    /// Drops all recognition, without end reports, until the fingers now down have lifted.
    /// Answers whether a drag, pinch or rotation was running.
    bool Abort();

    int FingerCount() const { return int(_Fingers.size()); }

private:
    struct Finger {
        int Id;
        int Index;
        Vector2 Start;
        Vector2 Position;
        Vector2 RestPosition;
        double DownTime;
        double RestTime;
        bool IsOnInterface;
        bool IsStationary = false;
        bool HasMoved = false;
        bool IsAborted = false;
    };

    /// One or two fingers seen as a whole.
    struct Grip {
        Vector2 First{0};
        Vector2 Second{0};

        Vector2 Centre() const { return (First + Second) / 2.0f; }
        float Spread() const { return glm::distance(First, Second); }
        float Angle() const { return glm::degrees(std::atan2(Second.y - First.y, Second.x - First.x)); }
    };

    /// What the same set of fingers does, from the moment the last of them lands until one lifts or another lands.
    struct Stroke {
        bool HasTwoFingers;
        bool IsOnInterface;
        Grip Start;
        Grip Last;
        double StartTime;
        /// The last time at which the fingers had not left their place yet.
        double RestTime;
        float TotalAngle = 0;
        bool IsDragging = false;
        bool IsPinching = false;
        bool IsRotating = false;
        bool HasLongPressed = false;
    };

    struct TapSeries {
        Vector2 Position{0};
        double Time = 0;
        int Count = 0;
    };

    struct WheelPinch {
        Vector2 Position;
        float Remaining = 0;
        bool HasBegun = false;
    };

    Finger* Find(int aId);
    int FreeIndex() const;
    Grip CurrentGrip() const;
    bool IsTap(const Finger& aFinger) const;
    int CountTap(TapSeries& aSeries, Vector2 aPosition);

    void TrackRest(Finger& aFinger);
    void ReportFinger(GestureKind aKind, const Finger& aFinger, double aSince);

    void BeginStroke();
    void TrackStroke();
    void TrackDrag(const Grip& aGrip);
    void TrackPinchAndRotation(const Grip& aGrip);
    void TrackLongPress();
    void EndStroke();
    void RecognizeSwipe(const Stroke& aStroke);
    void ReportGrip(GestureKind aKind, const Grip& aGrip, float aAmount = 0);
    void TrackWheel();
    void EndWheel();

    GestureListener _Report;
    GestureSettings _Settings;
    double _Time = 0;
    float _DeltaTime = 0;
    std::vector<Finger> _Fingers;
    std::optional<Stroke> _Stroke;
    std::optional<WheelPinch> _Wheel;
    TapSeries _FingerTaps;
    TapSeries _Taps;
    TapSeries _TwoFingerTaps;
};

} // namespace Orvex
