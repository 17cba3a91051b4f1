#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace Orvex {

/// Lets callbacks outlive their target safely. Scene objects, behaviours, facades, proxies and mediators are
/// lifetimes; a member of this type serves as a subscription, or as the ticket of a request that can be superseded.
class Lifetime {
public:
    using Token = std::weak_ptr<const void>;

    template <class Function>
    struct Guarded {
        Token Alive;
        mutable Function Call;

        template <class... Args>
        void operator()(Args&&... aArgs) const requires std::invocable<Function&, Args...> {
            if (!Alive.expired())
                Call(std::forward<Args>(aArgs)...);
        }
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Token Watch() const { return _Alive; }

    /// aFunction, made to do nothing once this lifetime has ended.
    template <class Function>
    Guarded<Function> Guard(Function aFunction) const {
        return {Watch(), std::move(aFunction)};
    }

    /// Ends every guard and subscription made so far; later ones work.
    void RenewLifetime() { _Alive = std::make_shared<char>(); }
    void EndLifetime() { _Alive.reset(); }

private:
    std::shared_ptr<const void> _Alive = std::make_shared<char>();
};

} // namespace Orvex
