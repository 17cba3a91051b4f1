#pragma once

#include "platform/async/Lifetime.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Orvex {

/// A list of listeners, called in the order added. A listener ends with its owner. A raise walks the list as it was
/// when the raise began, so listeners may add and remove listeners, or destroy the event; a change made during a raise
/// goes to a copy, and a raise copies nothing.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener that stays as long as the event does.
    void Add(Listener aListener) { Edit().push_back({nullptr, {}, std::move(aListener)}); }

    void Add(const Lifetime* aOwner, Listener aListener) {
        std::vector<Entry>& entries = Edit();
        std::erase_if(entries, [](const Entry& aEntry) { return !aEntry.IsAlive(); });
        entries.push_back({aOwner, aOwner->Watch(), std::move(aListener)});
    }

    template <class Owner, class Method>
    void Add(Owner* aOwner, Method aMethod) requires std::is_member_function_pointer_v<Method> {
        Add(aOwner, Listener(std::bind_front(aMethod, aOwner)));
    }

    /// Removes every listener of aOwner.
    void Remove(const Lifetime* aOwner) {
        std::erase_if(Edit(), [aOwner](const Entry& aEntry) { return aEntry.Owner == aOwner; });
    }

    void Clear() { _Entries.reset(); }

    bool HasListeners() const {
        return _Entries && std::ranges::any_of(*_Entries, [](const Entry& aEntry) { return aEntry.IsAlive(); });
    }

    void operator()(Args... aArgs) const {
        if (!_Entries)
            return;
        const std::shared_ptr<const std::vector<Entry>> entries = _Entries;
        for (const Entry& entry : *entries)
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

    /// The list to change: the event's own, unless a raise or a copy of the event walks it too.
    std::vector<Entry>& Edit() {
        if (!_Entries)
            _Entries = std::make_shared<std::vector<Entry>>();
        else if (_Entries.use_count() > 1)
            _Entries = std::make_shared<std::vector<Entry>>(*_Entries);
        return *_Entries;
    }

    std::shared_ptr<std::vector<Entry>> _Entries;
};

} // namespace Orvex
