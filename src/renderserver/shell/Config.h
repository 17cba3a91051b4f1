/*
 * Adds the render server's connection and image defaults to the core configuration, as static
 * members that need no instance.
 */
#pragma once

#include "core/configuration/Config.h"

namespace Orvex::RenderServer::Configuration {

class Config : public Core::Configuration::Config {
public:
    static constexpr char SOCKET_IO_URL[] = "localhost";
    // Kept as text because it is the fallback for an environment variable.
    static constexpr char SOCKET_IO_PORT[] = "3000";
    static constexpr char DEFAULT_IMAGE_PATH[] = "default";
    static constexpr char DEFAULT_IMAGE_FILE_NAME[] = "image.jpg";

    /// The render-request service's address. ORVEX_RENDER_PORT overrides the port.
    static QString GetSocketIOUrl();

    static QString RenderServerVersionString();
};

} // namespace Orvex::RenderServer::Configuration
