/*
 * Declares a one-finger turn whose angles count from the start of the drag, while the pose
 * receives just their changes.
 */
#pragma once

#include "showroom/cameras/gestures/DragTurn.h"
#include "showroom/cameras/gestures/GestureComponent.h"
#include "showroom/cameras/gestures/Speedometer.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// One finger turns the bike about the vertical.
class ObjectRotateComponent : public GestureComponent<MonoTouchEventArgs> {
protected:
    void OnEnable() override;
    bool Begin(const MonoTouchEventArgs& aEvent) override;
    void Move(const MonoTouchEventArgs& aEvent) override;
    void Track() override;
    void Release(const MonoTouchEventArgs* aEvent) override;
    bool Coast(float aTime) override;
    bool StopsOnTouch() const override { return true; }

private:
    // Takes an angle since the drag began, not a step: a second call with the same value turns
    // nothing.
    void TurnTo(float aRotation);

    DragTurn _Turn;
    /// Degrees since the drag began.
    float _RawRotation = 0;
    // The angle already applied to the bike, which trails _RawRotation while the average catches
    // up.
    float _LastRotation = 0;
    Vosk::StageLib::Math::FloatAverage _RawRotationAverage{3, 1};
    Speedometer<float> _RotationSpeed;
    // Set in Release() before coasting starts, as Coast() reads its angles from here.
    Vosk::StageLib::Math::CubicMotion _Coasting;
};

} // namespace Orvex::Bikes::View::Components::Cameras
