/*
 * Drives started tasks through two queues, one for each phase of Wait. Suspend records where to go
 * on and queues the routine; ResumeWaiting tests the wait and calls Resume or queues the routine
 * again.
 */
#include "platform/async/Routine.h"

#include <array>

namespace Orvex {

namespace {

std::vector<std::shared_ptr<Routine>>& Waiting(Wait::Phase aPhase) {
    static std::array<std::vector<std::shared_ptr<Routine>>, 2> queues;
    return queues[static_cast<size_t>(aPhase)];
}

} // namespace

Routine::Routine(QString aName, Task aTask)
    : _Name(std::move(aName)), _Task(std::move(aTask)), _ResumeAt(_Task->_Handle) {
    _Task->_Handle.promise().Owner = this;
}

void Routine::ResumeWaiting(Wait::Phase aPhase) {
    // The queue is emptied first, so waits begun during this pass are not tested until the next
    // one.
    for (const auto& routine : std::exchange(Waiting(aPhase), {})) {
        if (routine->CanResume())
            routine->Resume();
        else if (!routine->IsOver())
            Waiting(aPhase).push_back(routine);
    }
}

bool Routine::CanResume() {
    try {
        // The condition may itself stop this routine, hence the second test.
        return !_IsOver && _IsWaitOver() && !_IsOver;
    } catch (...) {
        ReportUncaught(Failure::Current());
        Stop();
        return false;
    }
}

void Routine::Resume() {
    const auto self = shared_from_this();
    _IsExecuting = true;
    _ResumeAt.resume();
    _IsExecuting = false;
    if (_Task->_Handle.done()) {
        RunReporting([this] { _Task->await_resume(); });
        _IsOver = true;
    }
    if (_IsOver)
        _Task.reset();
}

void Routine::Suspend(std::coroutine_handle<> aAt, Wait::Phase aPhase, std::function<bool()> aIsWaitOver) {
    _ResumeAt = aAt;
    _IsWaitOver = std::move(aIsWaitOver);
    Waiting(aPhase).push_back(shared_from_this());
}

void Routine::Stop() {
    // A coroutine must not be destroyed while it executes; in that case Resume frees it once
    // control returns.
    if (!std::exchange(_IsOver, true) && !_IsExecuting)
        _Task.reset();
}

} // namespace Orvex
