/*
 * Fixes the part names that StandardParts lists and, except for the chassis, ReplacedParts can
 * return.
 */
#pragma once

namespace Orvex::Sample::Bikes {

inline constexpr char CHASSIS_PART[] = "Chassis";
inline constexpr char SEAT_PART[] = "Seat";
inline constexpr char PILLION_PART[] = "Pillion";
inline constexpr char SCREEN_PART[] = "Screen";
inline constexpr char EXHAUST_PART[] = "Exhaust";

} // namespace Orvex::Sample::Bikes
