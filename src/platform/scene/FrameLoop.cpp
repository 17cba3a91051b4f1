/*
 * Drives each frame of the scene in a fixed order: input, updates, posted functions, waiting
 * routines, late updates, drawing and clean-up. Behaviours join and leave through StartRunning and
 * StopRunning, which discard the cached step lists so that the next Tick builds new ones.
 * Destroyed objects are deleted last, after the frame's other work.
 */
#include "platform/scene/FrameLoop.h"

#include "platform/async/Routine.h"
#include "platform/scene/Behaviour.h"

#include <QScopedValueRollback>

namespace Orvex {

namespace {

struct {
    double Now = 0;
    float Delta = 0;
    std::int64_t Frame = 0;
} frameClock;

} // namespace

double Time::Now() {
    return frameClock.Now;
}

float Time::Delta() {
    return frameClock.Delta;
}

std::int64_t Time::Frame() {
    return frameClock.Frame;
}

FrameLoop& FrameLoop::Instance() {
    static FrameLoop loop;
    return loop;
}

void FrameLoop::Step(float aDelta) {
    // A modal desktop dialog runs its own event loop, and with it the frame timer.
    if (_IsStepping)
        return;
    const QScopedValueRollback stepping(_IsStepping, true);
    // The right side is read before the assignment: from 2.0 seconds in frame 7, a delta of 0.5
    // gives 2.5 in frame 8.
    frameClock = {frameClock.Now + aDelta, aDelta, frameClock.Frame + 1};

    RunReporting(Input);
    Tick(&Behaviour::Update);
    RunPosted();
    Routine::ResumeWaiting(Wait::Phase::Tasks);
    Tick(&Behaviour::LateUpdate);
    RunReporting(Draw);
    Routine::ResumeWaiting(Wait::Phase::EndOfFrame);
    RunReporting(FrameEnded);
    DeleteDestroyed();
}

void FrameLoop::Post(std::function<void()> aFunction) {
    const std::scoped_lock lock(_PostedLock);
    _Posted.push_back(std::move(aFunction));
}

void FrameLoop::StartRunning(Behaviour* aBehaviour) {
    _Running.emplace_back(aBehaviour);
    _Steps.reset();
}

void FrameLoop::StopRunning(Behaviour* aBehaviour) {
    std::erase(_Running, QPointer(aBehaviour));
    _Steps.reset();
}

// Rebuilds the lists only after a reset. Callers share ownership, so a reset in the middle of a
// tick does not free the list being walked.
std::shared_ptr<const FrameLoop::Steps> FrameLoop::CurrentSteps() {
    if (!_Steps) {
        auto steps = std::make_shared<Steps>();
        for (const QPointer<Behaviour>& behaviour : _Running) {
            if (behaviour && behaviour->_HasUpdate)
                steps->Update.push_back(behaviour);
            if (behaviour && behaviour->_HasLateUpdate)
                steps->LateUpdate.push_back(behaviour);
        }
        _Steps = std::move(steps);
    }
    return _Steps;
}

void FrameLoop::StartNewBehaviours() {
    // A Start may enable further behaviours, so this repeats until none is waiting. Each batch is
    // moved out first, as the queue can grow during the loop.
    while (!_Unstarted.empty())
        for (const auto& behaviour : std::exchange(_Unstarted, {}))
            if (behaviour)
                behaviour->StartOnce();
}

void FrameLoop::Tick(void (Behaviour::*aStep)()) {
    StartNewBehaviours();
    const std::shared_ptr<const Steps> steps = CurrentSteps();
    // The list is a snapshot, so each entry is checked again: an earlier one may have deleted or
    // disabled it in this same tick.
    for (const auto& behaviour : aStep == &Behaviour::Update ? steps->Update : steps->LateUpdate)
        if (behaviour && behaviour->IsActiveAndEnabled() && behaviour->_HasStarted)
            RunReporting([&] { (behaviour->*aStep)(); });
}

void FrameLoop::RunPosted() {
    std::unique_lock lock(_PostedLock);
    const auto posted = std::exchange(_Posted, {});
    // The functions run outside the lock, so one of them can call Post; what it adds waits for the
    // next frame.
    lock.unlock();
    for (const auto& function : posted)
        RunReporting(function);
}

void FrameLoop::DeleteDestroyed() {
    // Deleting one object may queue others, so this goes on until the queue stays empty.
    while (!_Destroyed.empty())
        for (const auto& object : std::exchange(_Destroyed, {}))
            delete object.data();
}

} // namespace Orvex
