/*
 * Plays a blend between two poses frame by frame: Run stores the starting offsets, applies the
 * eased fraction on each frame, sets the end pose and raises Complete. Both poses may move
 * meanwhile, so angles are blended as an offset from the destination that shrinks to zero.
 */
#include "showroom/cameras/CameraTransition.h"

namespace Orvex::Bikes::View::Components::Cameras {

void CameraTransition::AngleOffset::Start(const Vector3& aFrom, const Vector3& aTo) {
    _Offset = DeltaAngles(aTo, aFrom);
    _LastFrom = aFrom;
}

Vector3 CameraTransition::AngleOffset::Blend(const Vector3& aFrom, const Vector3& aTo, float aFraction) {
    // Adds the source's turn since the last call by the shortest way, so the offset doesn't jump
    // at the wrap: from 350 to 10 degrees adds 20, not -340.
    _Offset += DeltaAngles(std::exchange(_LastFrom, aFrom), aFrom);
    return aTo + (1 - aFraction) * _Offset;
}

Task CameraTransition::Run(std::shared_ptr<CameraTransition> aSelf, float aDuration) {
    aSelf->Initialize();
    // A duration of zero skips the loop, and with it the division, and goes straight to the end
    // pose.
    for (float elapsed = 0; elapsed < aDuration; elapsed += co_await NextFrame())
        aSelf->Blend(aSelf->_Ease(elapsed / aDuration));
    aSelf->Blend(1);
    co_await NextFrame();
    // The destination may have moved during that frame, so the end pose is taken again before
    // listeners hear of it.
    aSelf->Blend(1);
    aSelf->Complete(*aSelf);
}

void CameraTransition::Initialize() {
    _RotationOffset.Start(_From->Angles(), _To->Angles());
    _ObjectRotationOffset.Start(ToEuler(_From->ObjectRotation()), ToEuler(_To->ObjectRotation()));
    _LastToPosition = _To->Position();
    _LastToRotation = _To->Rotation();
}

void CameraTransition::Blend(float aFraction) {
    if (ApplyTargetChangeToSource)
        CarrySourceAlong();
    BlendPlacement(*_From, *_To, aFraction);
    SetAngles(_RotationOffset.Blend(_From->Angles(), _To->Angles(), aFraction));
    SetObjectRotation(FromEuler(
        _ObjectRotationOffset.Blend(ToEuler(_From->ObjectRotation()), ToEuler(_To->ObjectRotation()), aFraction)));
}

void CameraTransition::CarrySourceAlong() {
    // The source shifts as far as the destination did; a turn of the destination changes the
    // source's rotation but not its position.
    _From->SetPosition(_From->Position() + _To->Position() - _LastToPosition);
    _From->SetRotation(_To->Rotation() * glm::inverse(_LastToRotation) * _From->Rotation());
    _LastToPosition = _To->Position();
    _LastToRotation = _To->Rotation();
}

} // namespace Orvex::Bikes::View::Components::Cameras
