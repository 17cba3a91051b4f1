/*
 * Builds the service address and the version label from constants, the environment and the running
 * CoreBehaviour.
 */
#include "renderserver/shell/Config.h"

#include "core/CoreBehaviour.h"

namespace Orvex::RenderServer::Configuration {

QString Config::GetSocketIOUrl() {
    return QString("http://%1:%2/socket.io/")
        .arg(SOCKET_IO_URL, qEnvironmentVariable("ORVEX_RENDER_PORT", SOCKET_IO_PORT));
}

QString Config::RenderServerVersionString() {
    // Without an instance the label simply has no staging mark.
    const auto* behaviour = Core::CoreBehaviour::Instance();
    return "v" + APPVersion() + (behaviour && behaviour->ForceStagingFeeds ? " (STAGING)" : "");
}

} // namespace Orvex::RenderServer::Configuration
