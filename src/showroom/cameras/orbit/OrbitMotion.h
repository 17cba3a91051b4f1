#pragma once

#include "baselib/math/RunningAverage.h"
#include "showroom/cameras/gestures/DragTurn.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// The yaw and pitch of an orbit under a finger, and their coasting once it has lifted. Pairs are (yaw, pitch).
class OrbitMotion {
public:
    /// Takes the angles that a pose shows, at rest.
    void StartAt(float aYaw, float aPitch);
    /// Goes on, at rest, from the present angles.
    void Resume();

    void Drag(const Vector2& aPixelDelta);

    /// Once a frame while dragging: Smooth, show the angles, then MeasureSpeed with the pitch shown.
    void Smooth();
    void MeasureSpeed(float aShownPitch);

    float Yaw() const { return _Smooth.x; }
    float Pitch() const;

    /// Plans the coasting from aPitch, which ends within the pitch limits. Answers whether anything will move.
    bool Release(float aPitch, float aFieldOfView);
    Vector2 CoastingAt(float aTime) const { return {_YawMotion.At(aTime), _PitchMotion.At(aTime)}; }
    /// Makes the coasting angles the present ones.
    void CoastTo(float aTime) { _Smooth = CoastingAt(aTime); }
    bool IsOver(float aTime) const { return _YawMotion.IsOver(aTime) && _PitchMotion.IsOver(aTime); }

private:
    DragTurn _Turn;
    Vector2 _Raw{0};
    Vector2 _Smooth{0};
    Vector2 _Last{0};
    Vosk::StageLib::Math::Vector2Average _RawAverage{3, 1};
    Vosk::StageLib::Math::Vector2Average _RotationSpeed;
    Vosk::StageLib::Math::CubicMotion _YawMotion;
    Vosk::StageLib::Math::CubicMotion _PitchMotion;
};

} // namespace Orvex::Bikes::View::Components::Cameras
