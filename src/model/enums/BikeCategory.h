/*
 * Kinds of bike, with None as the zero value.
 */
#pragma once

namespace Orvex::Bikes::View::Enums {

enum class BikeCategory { None, SuperSport, Adventure, Street, Scooters, Touring };

} // namespace Orvex::Bikes::View::Enums
