#pragma once

#include "platform/mvc/Proxy.h"
#include "platform/net/socket/SocketClient.h"

namespace Orvex::RenderServer::Model::Proxies {

/// The link to the render-request service. It connects when it is registered and closes when it is removed.
class WebSocketProxy : public Proxy {
public:
    static constexpr char NAME[] = "WebSocketProxy";

    WebSocketProxy() : Proxy(NAME) {}

    void OnRegister() override { ConnectSocket(); }
    void OnRemove() override { _Socket.reset(); }

    void SendServerReadyStatus(bool aIsServerReady);
    void SendErrorMessage(const QString& aMessage);

    /// The number after the last "-processIndex"; 0 when there is none or it is malformed.
    static int ProcessIndex(const QStringList& aArguments);

private:
    void ConnectSocket();
    void OnConnected();
    void OnDisconnected();
    void OnError(const SocketError& aError);
    void OnRequestStatus(const SocketPacket& aPacket);
    void OnRequestRender(const SocketPacket& aPacket);
    void OnRequestProcessIndex(const SocketPacket& aPacket);

    std::shared_ptr<SocketClient> _Socket;
};

} // namespace Orvex::RenderServer::Model::Proxies
