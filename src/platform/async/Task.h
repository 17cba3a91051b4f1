#pragma once

#include "platform/async/Promise.h"

#include <coroutine>
#include <functional>

namespace Orvex {

class Routine;

/// A coroutine that runs in the frame loop. It does nothing until a TaskRunner starts it or another task awaits it;
/// it then runs at once up to its first wait. Its parameters must be values: references would dangle.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle aFinished) noexcept { return aFinished.promise().Caller; }
    };

    struct promise_type {
        Routine* Owner = nullptr;
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Thrown;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Thrown = std::current_exception(); }
    };

    Task(Task&& aOther) noexcept : _Handle(std::exchange(aOther._Handle, {})) {}
    ~Task();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle aCaller);
    void await_resume() const;

private:
    friend class Routine;

    explicit Task(Handle aHandle) : _Handle(aHandle) {}

    Handle _Handle;
};

/// What a task waits for. Awaiting it answers the time step of the frame in which the task resumes.
class [[nodiscard]] Wait {
public:
    enum class Phase { Tasks, EndOfFrame };

    Wait(Phase aPhase, std::function<bool()> aIsOver, bool aIsOverAlready = false);

    bool await_ready() const { return _IsOverAlready; }
    void await_suspend(Task::Handle aTask);
    float await_resume() const;

private:
    Phase _Phase;
    std::function<bool()> _IsOver;
    bool _IsOverAlready;
};

Wait NextFrame();

/// After drawing. Begun during that phase, it ends in the next frame.
Wait EndOfFrame();

/// At least until the next frame.
Wait Seconds(float aSeconds);

/// Checked at once and then once a frame.
Wait Until(std::function<bool()> aCondition);

/// Calls aStep once a frame with the elapsed fraction of aDuration, the first time at once with 0 and the last time
/// with exactly 1. Without a duration only that last call is made, at once.
Task Animate(float aDuration, std::function<void(float)> aStep);

/// Awaiting a promise answers its value or throws its failure.
template <class T>
class PromiseWait : public Wait {
public:
    explicit PromiseWait(Promise<T> aPromise)
        : Wait(Until([aPromise] { return !aPromise.IsPending(); })), _Promise(std::move(aPromise)) {
        _Promise.Catch([] {}); // The awaiting task observes the failure.
    }

    T await_resume() const { return _Promise.Value(); }

private:
    Promise<T> _Promise;
};

template <class T>
PromiseWait<T> operator co_await(Promise<T> aPromise) {
    return PromiseWait<T>(std::move(aPromise));
}

} // namespace Orvex
