/*
 * Numbers the server's states; ApplicationProxy uses the values as indexes into its names.
 */
#pragma once

namespace Orvex::RenderServer::Model::Enums {

enum class ApplicationState { None, Startup, DownloadAssets, CachingAssets, Ready, Render, Error };

} // namespace Orvex::RenderServer::Model::Enums
