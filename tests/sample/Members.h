#pragma once

#include "platform/storage/Json.h"

namespace Orvex::Sample {

/// The text member `aKey` of each element of a list.
inline QStringList Members(const Json& aList, const char* aKey) {
    QStringList members;
    for (const Json& element : aList)
        members << GetString(element, aKey);
    return members;
}

} // namespace Orvex::Sample
