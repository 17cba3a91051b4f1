#pragma once

namespace Orvex::Bikes::Model::Enums {

/// The showroom's backdrop: the usual one, or the dark one of the technology close-ups.
enum class BackgroundColour { White, Black };

} // namespace Orvex::Bikes::Model::Enums
