#pragma once

namespace Orvex {

/// Flags. A swipe has exactly one of the four single directions.
enum class SwipeDirection { None = 0, Right = 1, Left = 2, Horizontal = 3, Up = 4, Down = 8, Vertical = 12, All = 15 };

constexpr bool HasDirection(SwipeDirection aFlags, SwipeDirection aAnyOf) {
    return (static_cast<int>(aFlags) & static_cast<int>(aAnyOf)) != 0;
}

} // namespace Orvex
