/*
 * Connects coroutines to the frame loop: awaiting a Task runs it at once inside the same routine,
 * while awaiting a Wait hands its condition to that routine to be tested later.
 */
#include "platform/async/Task.h"

#include "platform/async/Routine.h"
#include "platform/scene/FrameLoop.h"

namespace Orvex {

Task::~Task() {
    if (_Handle)
        _Handle.destroy();
}

Task::Handle Task::await_suspend(Handle aCaller) {
    // Sharing the owner lets a wait in a nested task suspend the whole chain.
    _Handle.promise().Owner = aCaller.promise().Owner;
    _Handle.promise().Caller = aCaller;
    return _Handle;
}

void Task::await_resume() const {
    if (_Handle.promise().Thrown)
        std::rethrow_exception(_Handle.promise().Thrown);
}

Wait::Wait(Phase aPhase, std::function<bool()> aIsOver, bool aIsOverAlready)
    : _Phase(aPhase), _IsOver(std::move(aIsOver)), _IsOverAlready(aIsOverAlready) {}

void Wait::await_suspend(Task::Handle aTask) {
    aTask.promise().Owner->Suspend(aTask, _Phase, std::move(_IsOver));
}

float Wait::await_resume() const {
    return Time::Delta();
}

Wait NextFrame() {
    return Seconds(0);
}

Wait EndOfFrame() {
    return Wait(Wait::Phase::EndOfFrame, [] { return true; });
}

Wait Seconds(float aSeconds) {
    // Rounding in the summed time steps must not cost a whole frame.
    constexpr double TOLERANCE = 1e-6;
    // The frame test makes Seconds(0) wait for the next frame although its time is already due.
    return Wait(Wait::Phase::Tasks, [frame = Time::Frame(), due = Time::Now() + aSeconds - TOLERANCE] {
        return Time::Frame() > frame && Time::Now() >= due;
    });
}

Wait Until(std::function<bool()> aCondition) {
    const bool isMet = aCondition();
    return Wait(Wait::Phase::Tasks, std::move(aCondition), isMet);
}

Task Animate(float aDuration, std::function<void(float)> aStep) {
    // With a duration of 1 and steps of 0.4, aStep gets 0, 0.4 and 0.8, then the closing 1.
    for (float elapsed = 0; elapsed < aDuration; elapsed += co_await NextFrame())
        aStep(elapsed / aDuration);
    aStep(1);
}

} // namespace Orvex
