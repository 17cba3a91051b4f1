/*
 * Keeps the readiness flags and the list of bundles given up, and announces their changes by
 * notification.
 */
#include "renderserver/link/ServerProxy.h"

#include "renderserver/shell/RenderServerNotes.h"

namespace Orvex::RenderServer::Model::Proxies {

using Controller::Notes::RenderServerNotes;

void ServerProxy::PassOver(const QString& aBundleName, const QString& aReason) {
    _PassedOver.append(aBundleName);
    SendNotification(RenderServerNotes::LOG_ERROR, "Passing over " + aBundleName + ": " + aReason);
}

void ServerProxy::SetFlag(bool& aFlag, bool aValue, const QString& aSetter) {
    // The flag is stored first, so IsReadyAndConnected below answers with the new state. Setting
    // the same value again announces nothing.
    if (std::exchange(aFlag, aValue) == aValue)
        return;
    SendNotification(RenderServerNotes::LOG_INFO, "ServerProxy::" + aSetter + " -> " + (aValue ? "True" : "False"));
    SendNotification(RenderServerNotes::RENDER_SERVER_READY, IsReadyAndConnected());
}

} // namespace Orvex::RenderServer::Model::Proxies
