#pragma once

namespace Orvex::ReviewTool::Model::Enums {

/// Whether the menu is open.
enum class MenuState { Open, Close };

} // namespace Orvex::ReviewTool::Model::Enums
