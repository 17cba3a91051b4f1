#pragma once

#include "baselib/input/UsableEventArgs.h"
#include "platform/async/Lifetime.h"

#include <functional>
#include <mutex>
#include <vector>

namespace Vosk::StageLib::Input {

/// An event whose listeners run from the highest priority down, equals in the order added, until one uses it.
///
/// A listener is known by its owner and ends with it. Every raise, a nested one too, walks its own snapshot: listeners
/// added or removed meanwhile count from the next raise.
template <std::derived_from<UsableEventArgs> Args>
class OrderedEventHandler {
public:
    using Listener = std::function<void(Args&)>;

    void Add(const Orvex::Lifetime* aOwner, Listener aListener, int aPriority = 0) {
        const std::scoped_lock lock(_Lock);
        std::erase_if(_Entries, [](const Entry& aEntry) { return aEntry.Alive.expired(); });
        const auto place = std::ranges::upper_bound(_Entries, aPriority, std::greater(), &Entry::Priority);
        _Entries.insert(place, {aPriority, aOwner, aOwner->Watch(), std::move(aListener)});
    }

    template <class Owner, class Method>
    void Add(Owner* aOwner, Method aMethod, int aPriority = 0) requires std::is_member_function_pointer_v<Method> {
        Add(aOwner, Listener(std::bind_front(aMethod, aOwner)), aPriority);
    }

    /// Removes one listener of aOwner, the last to run; an owner that was added twice needs two removals.
    void Remove(const Orvex::Lifetime* aOwner) {
        const std::scoped_lock lock(_Lock);
        const auto last = std::ranges::find_if(_Entries.rbegin(), _Entries.rend(), [aOwner](const Entry& aEntry) {
            return aEntry.Owner == aOwner && !aEntry.Alive.expired();
        });
        if (last != _Entries.rend())
            _Entries.erase(std::next(last).base());
    }

    void Invoke(Args& aArgs) {
        const std::scoped_lock lock(_Lock);
        for (const Entry& entry : std::vector(_Entries))
            if (!aArgs.Used && !entry.Alive.expired())
                entry.Call(aArgs);
    }

    void Invoke(Args&& aArgs) { Invoke(aArgs); }

private:
    struct Entry {
        int Priority;
        const Orvex::Lifetime* Owner;
        Orvex::Lifetime::Token Alive;
        Listener Call;
    };

    std::vector<Entry> _Entries;
    std::recursive_mutex _Lock;
};

} // namespace Vosk::StageLib::Input
