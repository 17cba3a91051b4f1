#pragma once

namespace Orvex::Bikes::Model::Enums {

/// The kinds of feature close-up.
enum class USPFeatureType { Tech };

} // namespace Orvex::Bikes::Model::Enums
