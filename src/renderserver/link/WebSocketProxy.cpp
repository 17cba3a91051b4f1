/*
 * Links the render-request service with the rest of the server. ConnectSocket makes the socket and
 * binds the handlers, which turn what arrives into flags on ServerProxy, notifications or direct
 * acknowledgements. Reports go the other way through the two Send methods, which only log a
 * warning while there is no socket. A render request is not answered here: it is passed on with
 * what its later acknowledgement needs.
 */
#include "renderserver/link/WebSocketProxy.h"

#include "renderserver/link/ServerProxy.h"
#include "renderserver/requests/RenderRequestVO.h"
#include "renderserver/shell/Config.h"
#include "renderserver/shell/RenderServerNotes.h"

#include <QCoreApplication>

namespace Orvex::RenderServer::Model::Proxies {

using Controller::Notes::RenderServerNotes;

namespace {

/// The service acknowledges our reports, but says nothing in doing so.
void IgnoreAck(const Json&) {}

// The code's number is the position in the list, so the order of the names must match the enum. A
// number outside the list is shown as it is: 12 becomes "12".
QString NameOf(SocketErrorCode aCode) {
    static const QStringList names{"UnknownTransport",
                                   "UnknownSid",
                                   "BadHandshakeMethod",
                                   "BadRequest",
                                   "Forbidden",
                                   "Internal",
                                   "User",
                                   "Custom"};
    return names.value(static_cast<int>(aCode), QString::number(static_cast<int>(aCode)));
}

} // namespace

void WebSocketProxy::SendServerReadyStatus(bool aIsServerReady) {
    if (!_Socket)
        return qWarning("SendServerReadyStatus: NO SOCKET CONNECTED!");
    _Socket->Emit("serverReady", aIsServerReady, IgnoreAck);
    qWarning("SendServerReadyStatus: %s", aIsServerReady ? "True" : "False");
}

void WebSocketProxy::SendErrorMessage(const QString& aMessage) {
    if (!_Socket)
        return qWarning("SendErrorMessage: NO SOCKET CONNECTED! - message: %s", qUtf8Printable(aMessage));
    _Socket->Emit("errorRequest", aMessage, IgnoreAck);
    // Sent only after the message was handed to a socket; the early return above skips it.
    SendNotification(RenderServerNotes::RENDER_SERVER_ERROR, SocketErrorCode::Custom);
}

int WebSocketProxy::ProcessIndex(const QStringList& aArguments) {
    const qsizetype option = aArguments.lastIndexOf("-processIndex");
    // With "-processIndex 1 -processIndex 3" the answer is 3. If the option is the last argument,
    // value() gives an empty string, which toInt turns into 0.
    return option < 0 ? 0 : aArguments.value(option + 1).toInt();
}

void WebSocketProxy::ConnectSocket() {
    _Socket = std::make_shared<SocketClient>(Configuration::Config::GetSocketIOUrl());
    _Socket->OnConnected.Add(this, &WebSocketProxy::OnConnected);
    _Socket->OnDisconnected.Add(this, &WebSocketProxy::OnDisconnected);
    _Socket->OnError.Add(this, &WebSocketProxy::OnError);
    _Socket->On("requestStatus").Add(this, &WebSocketProxy::OnRequestStatus);
    _Socket->On("requestRender").Add(this, &WebSocketProxy::OnRequestRender);
    _Socket->On("requestProcessIndex").Add(this, &WebSocketProxy::OnRequestProcessIndex);
    // Opened last, so that every handler is in place before the first event can arrive.
    _Socket->Open();
}

void WebSocketProxy::OnConnected() {
    qInfo("Connected!");
    RetrieveProxy<ServerProxy>()->SetServerConnected(true);
}

void WebSocketProxy::OnDisconnected() {
    qWarning("Connection Closed");
    RetrieveProxy<ServerProxy>()->SetServerConnected(false);
}

void WebSocketProxy::OnError(const SocketError& aError) {
    qWarning().noquote() << QString("OnErrorStatus :Status Code from Server: %1 and Message: %2")
                                .arg(NameOf(aError.Code), aError.Message);
    SendNotification(RenderServerNotes::RENDER_SERVER_ERROR, aError.Code);
}

void WebSocketProxy::OnRequestStatus(const SocketPacket& aPacket) {
    // Answers with both flags together, so a connected server that is still caching models reports
    // false.
    _Socket->Acknowledge(aPacket, RetrieveProxy<ServerProxy>()->IsReadyAndConnected());
}

void WebSocketProxy::OnRequestRender(const SocketPacket& aPacket) {
    // A packet that yields no request is dropped here, without an acknowledgement.
    const VO::RenderRequest request = VO::RenderRequestVO::Read(aPacket.Argument(0));
    if (!request)
        return;
    // The request carries the socket it came in on, so that whoever finishes it can answer there.
    request->Socket = _Socket;
    // Only what the acknowledgement needs is kept while the request waits.
    request->Packet = SocketPacket{.Id = aPacket.Id, .Connection = aPacket.Connection};
    SendNotification(RenderServerNotes::ADD_RENDER_REQUEST, request);
}

void WebSocketProxy::OnRequestProcessIndex(const SocketPacket& aPacket) {
    _Socket->Acknowledge(aPacket, ProcessIndex(QCoreApplication::arguments()));
}

} // namespace Orvex::RenderServer::Model::Proxies
