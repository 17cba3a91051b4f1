#pragma once

#include "platform/storage/Json.h"

namespace Orvex::Bikes::Model::ProductValues {

// The product service is loose about the kind of some values. An absent value gives the default; one that cannot be
// converted throws.

/// A number, or a text that spells one the American way.
float GetNumber(const Json& aObject, std::string_view aKey);

/// True or false, a number (true unless 0), or the text "True" or "False" in any case.
bool GetFlag(const Json& aObject, std::string_view aKey);

/// The text of the first key, or that of the second when the first is empty.
QString GetPreferred(const Json& aObject, std::string_view aKey, std::string_view aFallbackKey);

inline QString GetAppName(const Json& aObject) {
    return GetPreferred(aObject, "appName", "name");
}

/// Reads the heading that a variant's accessory categories and the catalogue's have in common.
template <class Category>
Category ReadCategoryHeading(const Json& aObject) {
    return {.IconType = GetString(aObject, "iconType"),
            .IconName = GetString(aObject, "iconName"),
            .FeaturedName = GetString(aObject, "featuredName"),
            .FullName = GetString(aObject, "fullName"),
            .IsFeatured = GetFlag(aObject, "isFeatured")};
}

} // namespace Orvex::Bikes::Model::ProductValues
