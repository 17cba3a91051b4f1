#pragma once

#include "platform/mvc/Proxy.h"

#include <QStringList>

namespace Orvex::RenderServer::Model::Proxies {

/// Whether the server can take requests. A change of either flag is announced with RENDER_SERVER_READY.
class ServerProxy : public Proxy {
public:
    static constexpr char NAME[] = "ServerProxy";

    ServerProxy() : Proxy(NAME) {}

    bool IsReadyAndConnected() const { return _IsReady && _IsConnected; }

    /// Every model is cached or passed over.
    void SetServerReady(bool aIsReady) { SetFlag(_IsReady, aIsReady, "SetServerReady"); }
    void SetServerConnected(bool aIsConnected) { SetFlag(_IsConnected, aIsConnected, "SetServerConnected"); }

    /// Gives up on a bundle, so that one broken model does not keep all the others from being served.
    void PassOver(const QString& aBundleName, const QString& aReason);
    bool IsPassedOver(const QString& aBundleName) const { return _PassedOver.contains(aBundleName); }

private:
    void SetFlag(bool& aFlag, bool aValue, const QString& aSetter);

    bool _IsReady = false;
    bool _IsConnected = false;
    QStringList _PassedOver;
};

} // namespace Orvex::RenderServer::Model::Proxies
