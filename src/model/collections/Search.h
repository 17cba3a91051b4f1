#pragma once

#include <algorithm>
#include <memory>
#include <ranges>

namespace Orvex::Bikes::Model {

/// The first element that passes the test, or null.
template <std::ranges::forward_range Range, class Test>
const std::ranges::range_value_t<Range>* FindIf(const Range& aRange, Test aTest) {
    const auto found = std::ranges::find_if(aRange, aTest);
    return found == aRange.end() ? nullptr : std::addressof(*found);
}

/// The first of a range of shared records whose member has the value, or null.
template <std::ranges::forward_range Range, class Member, class Value>
std::ranges::range_value_t<Range> FirstWith(const Range& aRecords, Member aMember, const Value& aValue) {
    const auto found = std::ranges::find(aRecords, aValue, aMember);
    return found == aRecords.end() ? nullptr : *found;
}

} // namespace Orvex::Bikes::Model
