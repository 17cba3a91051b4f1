/*
 * Lists the screens the tool moves between; None means no screen.
 */
#pragma once

namespace Orvex::ReviewTool::Model::Enums {

enum class ApplicationState { None, Login, SessionList, Review, Configurator };

} // namespace Orvex::ReviewTool::Model::Enums
