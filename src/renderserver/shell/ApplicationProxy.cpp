/*
 * Keeps the application state and announces a change of it, first to the log and then as a state
 * note.
 */
#include "renderserver/shell/ApplicationProxy.h"

#include "renderserver/shell/RenderServerNotes.h"

namespace Orvex::RenderServer::Model::Proxies {

using Controller::Notes::RenderServerNotes;

void ApplicationProxy::SetState(Enums::ApplicationState aState) {
    // Indexed by the enum's value, so it must follow the order of ApplicationState.
    static const QStringList names{"None", "Startup", "DownloadAssets", "CachingAssets", "Ready", "Render", "Error"};
    if (std::exchange(_State, aState) == aState)
        return;
    SendNotification(RenderServerNotes::LOG_INFO,
                     "ApplicationProxy::ApplicationState -> " + names[static_cast<int>(aState)]);
    SendNotification(RenderServerNotes::APPLICATION_STATE_CHANGED, aState);
}

} // namespace Orvex::RenderServer::Model::Proxies
