#pragma once

#include "platform/async/Event.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <mutex>

namespace Orvex {

class Behaviour;

/// The frame loop's clock. It moves only when a frame is stepped.
namespace Time {

/// Seconds since the loop began.
double Now();

/// Seconds between the previous frame and this one.
float Delta();

std::int64_t Frame();

} // namespace Time

/// A frame is: input, update, tasks, after-update, draw, end of frame. The Runtime steps it from a timer, tests by
/// hand.
class FrameLoop {
public:
    static FrameLoop& Instance();

    Event<> Input;
    Event<> Draw;
    Event<> FrameEnded;

    void Step(float aDelta);

    /// Runs aFunction on the main thread in the task phase of a later frame. May be called from any thread.
    void Post(std::function<void()> aFunction);

    int TargetFrameRate() const { return _TargetFrameRate; }
    void SetTargetFrameRate(int aFramesPerSecond) { _TargetFrameRate = aFramesPerSecond; }

private:
    friend class Behaviour;
    friend class Scene;
    friend class SceneObject;

    /// The running behaviours that have something to do in each step.
    struct Steps {
        std::vector<QPointer<Behaviour>> Update;
        std::vector<QPointer<Behaviour>> LateUpdate;
    };

    void StartRunning(Behaviour* aBehaviour);
    void StopRunning(Behaviour* aBehaviour);
    std::shared_ptr<const Steps> CurrentSteps();
    void StartNewBehaviours();
    void Tick(void (Behaviour::*aStep)());
    void RunPosted();
    void DeleteDestroyed();

    std::vector<QPointer<Behaviour>> _Running;
    /// What a step walks, as it was when the step began. Made again when a behaviour starts or stops running, or
    /// turns out to have nothing to do in a step.
    std::shared_ptr<const Steps> _Steps;
    std::vector<QPointer<Behaviour>> _Unstarted;
    std::vector<QPointer<QObject>> _Destroyed;
    std::vector<std::function<void()>> _Posted;
    std::mutex _PostedLock;
    int _TargetFrameRate = 60;
    bool _IsStepping = false;
};

} // namespace Orvex
