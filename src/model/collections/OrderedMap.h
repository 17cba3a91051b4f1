#pragma once

#include <ranges>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orvex::Bikes::Model {

/// A map with hashed look-ups that enumerates its (key, value) pairs in the order in which they were added.
/// Adding an entry invalidates pointers and references to the others.
template <class Key, class Value>
class OrderedMap {
public:
    /// Adds the entry unless the key is taken; tells whether it did.
    bool Add(const Key& aKey, Value aValue) {
        const bool isNew = _Positions.try_emplace(aKey, _Entries.size()).second;
        if (isNew)
            _Entries.emplace_back(aKey, std::move(aValue));
        return isNew;
    }

    /// The value of the key, which is added with a default value when it is missing.
    Value& operator[](const Key& aKey) {
        Add(aKey, Value());
        return _Entries[_Positions.at(aKey)].second;
    }

    /// Null when the key is missing.
    const Value* Find(const Key& aKey) const {
        const auto position = _Positions.find(aKey);
        return position == _Positions.end() ? nullptr : &_Entries[position->second].second;
    }

    /// A copy of the key's value, or a default value (a null pointer, an empty list) when the key is missing.
    Value Get(const Key& aKey) const {
        const Value* value = Find(aKey);
        return value ? *value : Value();
    }

    auto Keys() const { return std::views::keys(_Entries); }
    auto Values() const { return std::views::values(_Entries); }

    bool contains(const Key& aKey) const { return _Positions.contains(aKey); }
    bool empty() const { return _Entries.empty(); }
    std::size_t size() const { return _Entries.size(); }
    auto begin() const { return _Entries.begin(); }
    auto end() const { return _Entries.end(); }

private:
    std::vector<std::pair<Key, Value>> _Entries;
    std::unordered_map<Key, std::size_t> _Positions;
};

} // namespace Orvex::Bikes::Model
