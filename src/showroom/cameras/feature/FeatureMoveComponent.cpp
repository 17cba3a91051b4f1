/*
 * Lets the camera give under a finger and spring back, and turns a quick sideways release into a
 * request. Move() stretches from where the drag began, while Release() and Coast() measure from
 * the position stored by Reset(). Track() samples camera and touch separately, because the spring
 * needs the one speed and the swipe the other.
 */
#include "showroom/cameras/feature/FeatureMoveComponent.h"

#include "showroom/cameras/gestures/DragTurn.h"

namespace Orvex::Bikes::View::Components::Cameras {

void FeatureMoveComponent::Reset() {
    GestureComponent::Reset();
    _ReferencePosition = _Pose->Position();
}

void FeatureMoveComponent::OnEnable() {
    InputController& input = InputController::Instance();
    Listen(input.BeginDrag, input.Drag, input.EndDrag, AHEAD_OF_OTHERS);
}

bool FeatureMoveComponent::Begin(const MonoTouchEventArgs& aEvent) {
    // May lie off the reference position when a touch catches the camera springing back; starting
    // from here avoids a jump.
    _StartPosition = _Pose->Position();
    _CameraSpeed.Start(_StartPosition);
    _Touch = _StartTouch = aEvent.Position;
    _TouchSpeed.Start(_Touch);
    return true;
}

void FeatureMoveComponent::Move(const MonoTouchEventArgs& aEvent) {
    _Touch = aEvent.Position;
    const float distance = DistanceToBike();
    const Vector3 pull = (DirectionUnder(_StartTouch) - DirectionUnder(_Touch)) * distance;
    _Pose->SetPosition(_StartPosition + RubberBand::Stretch(pull, distance));
}

void FeatureMoveComponent::Track() {
    _CameraSpeed.Sample(_Pose->Position());
    _TouchSpeed.Sample(_Touch);
}

void FeatureMoveComponent::Release(const MonoTouchEventArgs* aEvent) {
    // The offset counts from the reference position, not from the start of the drag, so
    // interrupted drags do not shift the place of rest.
    _Band.Release(_Pose->Position() - _ReferencePosition, _CameraSpeed.Speed(), ViewHeightAt(DistanceToBike()));
    StartCoasting();
    // Last, because a listener may hand over the next close-up, which this release must not move.
    if (aEvent)
        ReportSwipe();
}

void FeatureMoveComponent::ReportSwipe() {
    constexpr float SELECT_NEXT_SPEED = 0.75f;
    const Vector2 speed = InScreenSizes(_TouchSpeed.Speed());
    // On a screen of 1000 by 2000 pixels this takes more than 1125 pixels a second sideways, and
    // over twice the vertical speed. A swipe to the left asks for the next feature.
    if (std::abs(speed.x) > SELECT_NEXT_SPEED && std::abs(speed.x) > 2 * std::abs(speed.y))
        (speed.x < 0 ? SelectNext : SelectPrevious)();
}

bool FeatureMoveComponent::Coast(float aTime) {
    _Pose->SetPosition(_ReferencePosition + _Band.OffsetAt(aTime));
    return !_Band.IsOver(aTime);
}

} // namespace Orvex::Bikes::View::Components::Cameras
