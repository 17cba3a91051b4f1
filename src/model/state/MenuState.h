/*
 * Names the two menu positions that BackCommand switches between.
 */
#pragma once

namespace Orvex::Bikes::Model::Enums {

enum class MenuState { Open, Close };

} // namespace Orvex::Bikes::Model::Enums
