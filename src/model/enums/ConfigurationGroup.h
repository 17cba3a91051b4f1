/*
 * Sets colour apart from the other things that can be configured.
 */
#pragma once

namespace Orvex::Bikes::Model::Enums {

enum class ConfigurationGroup { Colour, Other };

} // namespace Orvex::Bikes::Model::Enums
