#pragma once

#include "platform/storage/Json.h"

namespace Orvex::Sample {

/// The array of what `aDescribe` makes of each item.
template <class Items, class Describe>
Json JsonList(const Items& aItems, Describe aDescribe) {
    Json list = Json::array();
    for (const auto& item : aItems)
        list.push_back(std::invoke(aDescribe, item));
    return list;
}

} // namespace Orvex::Sample
