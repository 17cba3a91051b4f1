#pragma once

namespace Orvex::Bikes::View::Enums {

/// Selects the camera that draws the 3D view.
enum class RenderingMode { Explore, AR };

} // namespace Orvex::Bikes::View::Enums
