#pragma once

#include "platform/async/Lifetime.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Orvex {

/// A list of listeners, called in the order added. A listener ends with its owner. A raise walks a snapshot, so
/// listeners may add and remove listeners, or destroy the event.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener that stays as long as the event does.
    void Add(Listener aListener) { _Entries.push_back({nullptr, {}, std::move(aListener)}); }

    void Add(const Lifetime* aOwner, Listener aListener) {
        std::erase_if(_Entries, [](const Entry& aEntry) { return !aEntry.IsAlive(); });
        _Entries.push_back({aOwner, aOwner->Watch(), std::move(aListener)});
    }

    template <class Owner, class Method>
    void Add(Owner* aOwner, Method aMethod) requires std::is_member_function_pointer_v<Method> {
        Add(aOwner, Listener(std::bind_front(aMethod, aOwner)));
    }

    /// Removes every listener of aOwner.
    void Remove(const Lifetime* aOwner) {
        std::erase_if(_Entries, [aOwner](const Entry& aEntry) { return aEntry.Owner == aOwner; });
    }

    void Clear() { _Entries.clear(); }

    bool HasListeners() const {
        return std::ranges::any_of(_Entries, [](const Entry& aEntry) { return aEntry.IsAlive(); });
    }

    void operator()(Args... aArgs) const {
        for (const Entry& entry : std::vector(_Entries))
            if (entry.IsAlive())
                entry.Call(aArgs...);
    }

private:
    struct Entry {
        const Lifetime* Owner;
        Lifetime::Token Alive;
        Listener Call;

        bool IsAlive() const { return !Owner || !Alive.expired(); }
    };

    std::vector<Entry> _Entries;
};

} // namespace Orvex
