/*
 * Turns a screen into text by using the enumerator's value as an index, so the table must keep the
 * order of ApplicationState.
 */
#pragma once

#include "model/state/ApplicationState.h"

#include <array>

namespace Orvex::Bikes::Model::Enums {

/// For the log.
constexpr const char* NameOf(ApplicationState aState) {
    constexpr std::array NAMES{"AR",
                               "Configure",
                               "ConfigureColor",
                               "ConfigureDetails",
                               "ConfigureCategoryList",
                               "CountrySelect",
                               "Explore",
                               "ShopList",
                               "Categories",
                               "RangeMenu",
                               "SettingsMenu",
                               "RangeSelect",
                               "BikeVideos",
                               "AccessoriesCatalogue",
                               "Models",
                               "OnBoarding",
                               "Review",
                               "Blogs"};
    // Blogs has the value 17, so 18 names are required. This catches a missing name but not two
    // swapped ones, and a screen added after Blogs must take its place here.
    static_assert(NAMES.size() == static_cast<size_t>(ApplicationState::Blogs) + 1);
    return NAMES[static_cast<size_t>(aState)];
}

} // namespace Orvex::Bikes::Model::Enums
