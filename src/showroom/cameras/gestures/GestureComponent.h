#pragma once

#include "baselib/input/InputController.h"
#include "showroom/cameras/CameraComponent.h"

namespace Orvex::Bikes::View::Components::Cameras {

using Vosk::StageLib::Input::InputController;
using Vosk::StageLib::Input::MonoTouchEventArgs;
using Vosk::StageLib::Input::MultiTouchEventArgs;

enum class ComponentState { Idle, Active, ContinuingMovement };

/// The pattern of every touch gesture of the 3D view: idle, following the fingers, then coasting to rest.
///
/// A subclass names its three events in OnEnable. A gesture is Begin, any number of Move with a Track each frame, and
/// Release; if that asks to coast, Coast follows each frame until it is over. Events that the component takes are
/// marked used. A new pose, or being switched off, drops the gesture.
template <class Args>
class GestureComponent : public CameraComponent {
public:
    ComponentState State() const { return _State; }

    void Reset() override { Stop(); }

protected:
    using GestureEvent = Vosk::StageLib::Input::OrderedEventHandler<Args>;

    /// At this priority the component hears the rest of its gesture before the ordinary listeners do.
    static constexpr int AHEAD_OF_OTHERS = 1;

    /// Answers whether the component takes the gesture.
    virtual bool Begin(const Args& aEvent) = 0;
    virtual void Move(const Args& aEvent) = 0;
    virtual void Track() = 0;
    /// aEvent is null when the gesture was aborted. Call StartCoasting from here to coast.
    virtual void Release(const Args* aEvent) = 0;
    /// Answers whether the motion goes on after aTime seconds.
    virtual bool Coast(float aTime) = 0;

    /// Whether a touch stops the coasting, and what happens once the fingers that stopped it have lifted.
    virtual bool StopsOnTouch() const { return false; }
    virtual void Settle() {}

    void Listen(GestureEvent& aBegin, GestureEvent& aMove, GestureEvent& aEnd, int aPriority = 0) {
        aBegin.Add(&_WhileOn, [=, this, &aMove, &aEnd](Args& aEvent) {
            if (!IsActiveAndEnabled() || !Begin(aEvent))
                return;
            aEvent.Use();
            Follow(aMove, aEnd, aPriority);
        });
        InputController::Instance().BeginTouch.Add(&_WhileOn, [this](MonoTouchEventArgs&) { HandleBeginTouch(); });
    }

    void StartCoasting() {
        // As from the previous frame, so that the motion does not pause for the frame of the release.
        _CoastStartTime = Time::Now() - Time::Delta();
        _State = ComponentState::ContinuingMovement;
    }

    void Update() override {
        if (_State == ComponentState::Active)
            TrackFrame();
        else if (_State == ComponentState::ContinuingMovement && !Coast(float(Time::Now() - _CoastStartTime)))
            Stop();
    }

    void OnDisable() override {
        _WhileOn.RenewLifetime();
        Stop();
    }

private:
    void Stop() {
        _WhileTouched.RenewLifetime();
        _State = ComponentState::Idle;
    }

    void TrackFrame() {
        _HasTracked = true;
        if (Time::Delta() > 0)
            Track();
    }

    void Follow(GestureEvent& aMove, GestureEvent& aEnd, int aPriority) {
        Stop();
        _State = ComponentState::Active;
        _HasTracked = false;
        const auto move = [this](Args& aEvent) {
            aEvent.Use();
            Move(aEvent);
        };
        const auto end = [this](Args& aEvent) {
            aEvent.Use();
            // On a slow machine a whole flick can fall into one frame.
            if (!_HasTracked)
                TrackFrame();
            Stop();
            Release(&aEvent);
        };
        aMove.Add(&_WhileTouched, move, aPriority);
        aEnd.Add(&_WhileTouched, end, aPriority);
        InputController::Instance().GesturesAborted.Add(&_WhileTouched, [this] {
            Stop();
            Release(nullptr);
        });
    }

    void HandleBeginTouch() {
        if (_State != ComponentState::ContinuingMovement || !StopsOnTouch())
            return;
        Stop();
        InputController::Instance().EndTouch.Add(&_WhileTouched, [this](MonoTouchEventArgs&) {
            if (InputController::Instance().FingerCount() > 0)
                return;
            Stop();
            Settle();
        });
    }

    Lifetime _WhileOn;
    Lifetime _WhileTouched;
    ComponentState _State = ComponentState::Idle;
    bool _HasTracked = false;
    double _CoastStartTime = 0;
};

} // namespace Orvex::Bikes::View::Components::Cameras
