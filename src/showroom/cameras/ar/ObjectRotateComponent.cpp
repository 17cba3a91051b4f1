/*
 * Turns the bike by the averaged sum of a finger's sideways movement and lets a fast turn coast.
 * Move() merely adds to the raw angle; Track() averages it, turns the bike and samples the speed
 * for Release().
 */
#include "showroom/cameras/ar/ObjectRotateComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

void ObjectRotateComponent::OnEnable() {
    InputController& input = InputController::Instance();
    Listen(input.BeginDrag, input.Drag, input.EndDrag, AHEAD_OF_OTHERS);
}

bool ObjectRotateComponent::Begin(const MonoTouchEventArgs&) {
    _RawRotation = _LastRotation = 0;
    _Turn.Start();
    _RawRotationAverage.Clear();
    _RotationSpeed.Start(0);
    return true;
}

void ObjectRotateComponent::Move(const MonoTouchEventArgs& aEvent) {
    // The vertical part is dropped beforehand, so that it cannot raise the speed on which the gain
    // depends.
    _RawRotation += _Turn.Degrees({aEvent.Delta.x, 0}).x;
}

void ObjectRotateComponent::Track() {
    _RawRotationAverage.Add(_RawRotation);
    TurnTo(_RawRotationAverage.Value());
    _RotationSpeed.Sample(_LastRotation);
}

void ObjectRotateComponent::Release(const MonoTouchEventArgs*) {
    const float speed = _RotationSpeed.Speed();
    if (!DragTurn::Coasts(std::abs(speed), _Pose->FieldOfView()))
        return;
    // Coasting starts from the angle last applied, not from the raw one, which may be ahead; this
    // avoids a jump.
    _Coasting = DragTurn::Coast(_LastRotation, glm::sign(speed), std::abs(speed));
    StartCoasting();
}

bool ObjectRotateComponent::Coast(float aTime) {
    TurnTo(_Coasting.At(aTime));
    return !_Coasting.IsOver(aTime);
}

void ObjectRotateComponent::TurnTo(float aRotation) {
    // Going from 10 to 12 gives a turn of -2. Normalizing the result stops rounding errors from
    // building up over many small turns.
    const float turn = std::exchange(_LastRotation, aRotation) - aRotation;
    _Pose->SetObjectRotation(glm::normalize(AngleAxis(turn, AXIS_UP) * _Pose->ObjectRotation()));
}

} // namespace Orvex::Bikes::View::Components::Cameras
