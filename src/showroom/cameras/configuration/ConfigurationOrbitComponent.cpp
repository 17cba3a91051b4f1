/*
 * Blends two views by a single amount, with a pan offset and orbit angles running beside it.
 * Begin() stores the start values, Move() derives amount, angles and offset from the touch, and
 * Track() writes them to the pose and samples the speeds. From these, Release() plans up to three
 * animations, which Coast() plays until the last has ended. While blending, the pose is built anew
 * from the two reference views, so errors do not add up.
 */
#include "showroom/cameras/configuration/ConfigurationOrbitComponent.h"

#include "baselib/animation/Easing.h"
#include "platform/device/Screen.h"

namespace Orvex::Bikes::View::Components::Cameras {

using namespace Vosk::StageLib;

namespace {

/// A release that changes the blend faster than this, per second, decides the snap by its direction.
constexpr float FLICK_SPEED = 1;
constexpr float MIN_SNAP_SECONDS = 0.25f;
constexpr float MAX_SNAP_SECONDS = 0.5f;

} // namespace

void ConfigurationOrbitComponent::SetOrbitAmount(float aAmount) {
    if (std::exchange(_OrbitAmount, aAmount) != aAmount)
        OrbitAmountChanged();
}

void ConfigurationOrbitComponent::Reset() {
    GestureComponent::Reset();
    _ReferenceFixedTransform = *_Pose;
    SetOrbitAmount(0);
}

void ConfigurationOrbitComponent::OnEnable() {
    InputController& input = InputController::Instance();
    Listen(input.BeginDrag, input.Drag, input.EndDrag, AHEAD_OF_OTHERS);
}

bool ConfigurationOrbitComponent::Begin(const MonoTouchEventArgs& aEvent) {
    // Has to be set before IsOrbitOnlyDrag() is asked below, and then holds for the whole drag and
    // its coasting.
    _StartOrbitAmount = _OrbitAmount;
    _BlendSpeed.Start(_OrbitAmount);

    // A drag that starts short of full orbit heads for the reference view, so its angles start
    // there and not at the blended pose.
    const CameraTransform& source = IsOrbitOnlyDrag() ? *_Pose : *ReferenceOrbitTransform;
    if (State() == ComponentState::ContinuingMovement)
        _Motion.Resume();
    else
        _Motion.StartAt(source.Yaw(), source.Pitch());

    _StartTargetOffset = _TargetOffset;
    _MoveSpeed.Start(_TargetOffset);
    _Touch = _StartTouch = aEvent.Position;
    _TouchSpeed.Start(_Touch);
    return true;
}

void ConfigurationOrbitComponent::Move(const MonoTouchEventArgs& aEvent) {
    _Touch = aEvent.Position;
    // Half a screen width to the left covers the whole range: on 1000 pixels, 250 add 0.5. Once
    // the amount is 1 it stays there, even if the finger goes back.
    if (_OrbitAmount < 1)
        SetOrbitAmount(Clamp01(_StartOrbitAmount + (_StartTouch.x - _Touch.x) / (Screen::Size().x / 2)));
    // At 0.5, turning and panning both weigh 0.25; at 0 the drag just pans, at 1 it just turns.
    _Motion.Drag(aEvent.Delta * Animation::Easing::quadIn(_OrbitAmount));
    Pan(Animation::Easing::quadIn(1 - _OrbitAmount));
}

void ConfigurationOrbitComponent::Pan(float aWeight) {
    const float distance = DistanceToBike();
    const Vector3 forward = _ReferenceFixedTransform.Direction();
    // Measured from the first touch, so the result does not depend on how many events arrive. The
    // part along the fixed view's direction is taken out below, so the pull does not bring the
    // camera nearer.
    const Vector3 pull = (DirectionUnder(_StartTouch) - DirectionUnder(_Touch)) * distance;
    _TargetOffset =
        _StartTargetOffset + RubberBand::Stretch(pull - forward * glm::dot(pull, forward), distance) * aWeight;
}

void ConfigurationOrbitComponent::Track() {
    _Motion.Smooth();
    ApplyBlendedPose();
    // Needs the pitch that ApplyBlendedPose() has just written, so the order matters.
    _Motion.MeasureSpeed(_Pose->Pitch());
    _TouchSpeed.Sample(_Touch);
    _MoveSpeed.Sample(_TargetOffset);
    _BlendSpeed.Sample(_OrbitAmount);
}

void ConfigurationOrbitComponent::ApplyBlendedPose() {
    // Decided by where the drag began: one that reaches 1 midway goes on blending to its end.
    if (IsOrbitOnlyDrag()) {
        _Pose->SetYaw(Repeat(_Motion.Yaw(), 360));
        _Pose->SetPitch(_Motion.Pitch());
        return;
    }
    CameraTransform fixed = _ReferenceFixedTransform;
    // The offset goes on a copy, so the fixed view itself does not drift.
    fixed.SetTarget(fixed.Target() + _TargetOffset);
    const CameraTransform& orbit = *ReferenceOrbitTransform;
    const float blend = Animation::Easing::sineInOut(_OrbitAmount);
    _Pose->BlendPlacement(fixed, orbit, blend);
    _Pose->SetAngles(Lerp(fixed.Angles(), Vector3(_Motion.Pitch(), _Motion.Yaw(), orbit.Roll()), blend));
    _Pose->SetObjectRotation(Nlerp(fixed.ObjectRotation(), orbit.ObjectRotation(), blend));
}

void ConfigurationOrbitComponent::Release(const MonoTouchEventArgs* aEvent) {
    // At either end there is nothing to snap. A null event counts as an aborted drag.
    _AnimateBlend = _OrbitAmount > 0 && _OrbitAmount < 1;
    if (_AnimateBlend)
        _Snap = PlanSnap(!aEvent);
    _AnimateMove = _TargetOffset != Vector3(0);
    if (_AnimateMove)
        _Band.Release(_TargetOffset, _MoveSpeed.Speed(), ViewHeightAt(DistanceToBike()));
    _AnimateRotation = _Motion.Release(_Motion.Pitch(), _Pose->FieldOfView());

    // Even with nothing to animate, the pose has yet to show a move that came in the frame of the release.
    StartCoasting();
}

Math::CubicMotion ConfigurationOrbitComponent::PlanSnap(bool aIsAborted) const {
    const float speed = _BlendSpeed.Speed();
    // A mostly vertical release weakens the flick: a speed of 1.5 with a sideways share of 0.6
    // gives 0.9, so the position decides, and an amount of 0.4 returns to 0.
    const float flick = speed * std::abs(Normalized(_TouchSpeed.Speed()).x);
    const bool toOrbit = !aIsAborted && (std::abs(flick) > FLICK_SPEED ? flick > 0 : _OrbitAmount > 0.5f);
    const float goal = toOrbit ? 1 : 0;
    // Planned once just to learn the duration that follows from the speed, then again with that
    // duration held within the limits.
    const float natural = Math::CubicFunction::AnimateFromTo(_OrbitAmount, goal, speed).Duration;
    return Math::CubicFunction::AnimateFromTo(_OrbitAmount, goal, speed,
                                              std::clamp(natural, MIN_SNAP_SECONDS, MAX_SNAP_SECONDS));
}

bool ConfigurationOrbitComponent::Coast(float aTime) {
    if (_AnimateMove) {
        _TargetOffset = _Band.OffsetAt(aTime);
        _AnimateMove = !_Band.IsOver(aTime);
    }
    if (_AnimateRotation) {
        _Motion.CoastTo(aTime);
        _AnimateRotation = !_Motion.IsOver(aTime);
    }
    if (_AnimateBlend) {
        const float amount = Clamp01(_Snap.At(aTime));
        _AnimateBlend = !_Snap.IsOver(aTime);
        // Rounding the last value gives exactly 0 or 1. The checks for full orbit need the 1:
        // 0.9999 would fail them.
        SetOrbitAmount(_AnimateBlend ? amount : float(RoundToInt(amount)));
    }
    ApplyBlendedPose();
    return _AnimateBlend || _AnimateMove || _AnimateRotation;
}

// Ends as an aborted release does: a partly blended view returns to the fixed one, whichever way
// it was heading.
void ConfigurationOrbitComponent::Settle() {
    _Motion.StartAt(_Pose->Yaw(), _Pose->Pitch());
    Release(nullptr);
}

} // namespace Orvex::Bikes::View::Components::Cameras
