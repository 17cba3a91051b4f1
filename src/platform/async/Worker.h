#pragma once

#include "platform/async/Promise.h"

namespace Orvex {

/// Held while something outside the frame loop (a worker, a transfer, a decoder) is busy, so that whoever steps the
/// clock by hand knows to give it real time.
class BackgroundWork {
public:
    BackgroundWork();
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    static bool IsAnyPending();
};

/// Runs aWork on a pool thread and then aDone on the main thread, in a later frame.
void StartWork(std::function<void()> aWork, std::function<void()> aDone);

/// Runs aWork on a pool thread. Its result, or what it throws, settles the promise in a later frame.
template <class Work>
auto RunOnWorker(Work aWork) {
    using Result = decltype(aWork());
    struct Outcome {
        std::optional<Result> Value;
        std::optional<Failure> Error;
    };
    const auto outcome = std::make_shared<Outcome>();
    Promise<Result> promise;
    auto work = [outcome, aWork = std::move(aWork)]() mutable {
        try {
            outcome->Value.emplace(aWork());
        } catch (...) {
            outcome->Error = Failure::Current();
        }
    };
    StartWork(std::move(work), [outcome, promise] {
        outcome->Error ? promise.Reject(*outcome->Error) : promise.Resolve(std::move(*outcome->Value));
    });
    return promise;
}

} // namespace Orvex
