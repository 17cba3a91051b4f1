#pragma once

#include "platform/async/Failure.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace Orvex {

/// A result that comes later, on the main thread. Copies share one state, which settles once: later attempts are
/// ignored. Handlers added after that run at once. `Promise<>` carries no value.
template <class T = std::monostate>
class Promise {
public:
    using ValueType = T;

    static Promise Resolved(T aValue = {}) {
        Promise promise;
        promise.Resolve(std::move(aValue));
        return promise;
    }

    static Promise Rejected(const Failure& aFailure) {
        Promise promise;
        promise.Reject(aFailure);
        return promise;
    }

    void Resolve(T aValue = {}) const {
        if (!IsPending())
            return;
        _State->Value.emplace(std::move(aValue));
        RunHandlers();
    }

    void Reject(const Failure& aFailure) const { Fail(aFailure, false); }

    bool IsPending() const { return !IsResolved() && !IsRejected(); }
    bool IsResolved() const { return _State->Value.has_value(); }
    bool IsRejected() const { return _State->Error.has_value(); }

    /// The result of a settled promise; throws the failure of a rejected one.
    const T& Value() const {
        if (IsRejected())
            Error().Rethrow();
        return _State->Value.value();
    }

    const Failure& Error() const { return _State->Error.value(); }

    /// aHandler takes the value (or nothing) and may answer a value or a promise, which the returned promise takes
    /// on. A rejection skips the handler; what the handler throws rejects the returned promise.
    template <class Handler>
    auto Then(Handler aHandler) const {
        decltype(Lift(aHandler, std::declval<const T&>())) next;
        OnSettled([next, aHandler = std::move(aHandler)](const State& aState) mutable {
            if (aState.Error)
                next.Fail(*aState.Error, aState.WasThrown);
            else
                next.Adopt(aHandler, *aState.Value);
        });
        return next;
    }

    /// aHandler takes the failure (or nothing). The returned promise resolves once this one has, or the handler has
    /// run.
    template <class Handler>
    Promise<> Catch(Handler aHandler) const {
        Promise<> next;
        OnSettled([next, aHandler = std::move(aHandler)](const State& aState) mutable {
            if (aState.Error)
                next.Adopt(aHandler, *aState.Error);
            else
                next.Resolve();
        });
        return next;
    }

    /// Settles aTarget as this promise settles.
    void Forward(const Promise& aTarget) const {
        OnSettled([aTarget](const State& aState) {
            if (aState.Error)
                aTarget.Fail(*aState.Error, aState.WasThrown);
            else
                aTarget.Resolve(*aState.Value);
        });
    }

private:
    template <class>
    friend class Promise;

    struct State {
        std::optional<T> Value;
        std::optional<Failure> Error;
        std::vector<std::function<void(const State&)>> Handlers;
        bool WasThrown = false;
        bool IsObserved = false;

        // What a handler throws at the end of a chain would otherwise vanish without a trace.
        ~State() {
            if (WasThrown && !IsObserved)
                ReportUncaught(*Error);
        }
    };

    /// Calls aHandler and answers its result as a promise.
    template <class Handler, class Argument>
    static auto Lift(Handler& aHandler, const Argument& aArgument) {
        auto call = [&] {
            if constexpr (std::invocable<Handler&, const Argument&>)
                return aHandler(aArgument);
            else
                return aHandler();
        };
        using Result = decltype(call());
        if constexpr (std::is_void_v<Result>) {
            call();
            return Promise<>::Resolved();
        } else if constexpr (requires {
                                 typename Result::ValueType;
                                 &Result::IsPending;
                             }) {
            return call();
        } else {
            return Promise<Result>::Resolved(call());
        }
    }

    template <class Handler, class Argument>
    void Adopt(Handler& aHandler, const Argument& aArgument) const {
        try {
            Lift(aHandler, aArgument).Forward(*this);
        } catch (...) {
            Fail(Failure::Current(), true);
        }
    }

    void Fail(const Failure& aFailure, bool aWasThrown) const {
        if (!IsPending())
            return;
        _State->Error = aFailure;
        _State->WasThrown = aWasThrown;
        RunHandlers();
    }

    void OnSettled(std::function<void(const State&)> aHandler) const {
        _State->IsObserved = true;
        _State->Handlers.push_back(std::move(aHandler));
        if (!IsPending())
            RunHandlers();
    }

    void RunHandlers() const {
        const auto state = _State;
        for (const auto& handler : std::exchange(state->Handlers, {}))
            handler(*state);
    }

    std::shared_ptr<State> _State = std::make_shared<State>();
};

/// Resolves with every value, in order, once all are there; rejects with the first failure.
template <class T>
Promise<std::vector<T>> WhenAll(const std::vector<Promise<T>>& aPromises) {
    Promise<std::vector<T>> all;
    if (aPromises.empty())
        all.Resolve();
    const auto values = std::make_shared<std::vector<T>>(aPromises.size());
    const auto missing = std::make_shared<size_t>(aPromises.size());
    for (size_t i = 0; i < aPromises.size(); ++i) {
        const auto store = [=](const T& aValue) {
            (*values)[i] = aValue;
            if (--*missing == 0)
                all.Resolve(std::move(*values));
        };
        aPromises[i].Then(store).Catch([all](const Failure& aFailure) { all.Reject(aFailure); });
    }
    return all;
}

} // namespace Orvex
