#pragma once

namespace Orvex::Bikes::View::Enums {

/// Selects the active camera controller.
enum class InteractionMode { Explore, Feature, ARMarker, ARGyro, Configuration, None };

} // namespace Orvex::Bikes::View::Enums
