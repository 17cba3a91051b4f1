#pragma once

#include <QString>

namespace Orvex::Bikes::View::Components {

/// What an active filter is: a chip shows it, and tapping the chip removes it.
struct FilterOptionItem {
    enum class FilterOptionType { MODEL, CATEGORY, PRICE_MIN, PRICE_MAX };

    FilterOptionType Type = FilterOptionType::MODEL;
    QString Value; ///< The filter's id, or the price bound as text.
    QString Label;

    bool operator==(const FilterOptionItem&) const = default;
};

} // namespace Orvex::Bikes::View::Components
