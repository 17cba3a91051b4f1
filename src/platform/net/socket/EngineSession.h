#pragma once

#include "platform/async/Worker.h"
#include "platform/net/socket/SocketError.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>

#include <deque>

class QWebSocket;

namespace Orvex {

/// One Engine.IO 4 session, from its handshake to its end: long-polling, the upgrade to a web socket and the heartbeat.
/// It works from Qt's events; its owner collects what has arrived once a frame.
class EngineSession : public QObject {
public:
    /// No packet or poll answer may be larger.
    static constexpr qint64 MAX_PAYLOAD_BYTES = 16 << 20;

    explicit EngineSession(const QUrl& aAddress);
    ~EngineSession() override;

    /// Messages sent before the handshake is over wait for it.
    void Send(const QByteArray& aMessage);
    std::vector<QByteArray> TakeMessages() { return std::exchange(_Received, {}); }

    bool IsClosed() const { return _State == State::Closed; }
    bool IsUpgraded() const { return _State == State::WebSocket; }

    /// Why it closed; none when the server ended it in good order.
    const std::optional<SocketError>& Error() const { return _Error; }

    /// Closes the session when the server's heartbeat is overdue.
    void CheckHeartbeat();

private:
    /// Pausing: the web socket has answered the probe, and the last poll and post are running out.
    enum class State { Opening, Polling, Pausing, WebSocket, Closed };

    QUrl Address(const QString& aTransport) const;
    QNetworkReply* Follow(QNetworkReply* aReply, std::function<void(const QByteArray&)> aOnBody);
    void Poll();
    void Flush();
    void Proceed();
    void Receive(const QByteArray& aPacket);
    void HandleHandshake(const QByteArray& aText);
    void Probe();
    void HandleFrame(const QString& aFrame);
    void HandleWebSocketEnd();
    void Close(std::optional<SocketError> aError);

    QUrl _Address;
    State _State = State::Opening;
    QString _Id;
    qsizetype _MaxPostBytes = 0;
    double _HeartbeatSeconds = 0;
    double _LastHeard = 0;
    std::deque<QByteArray> _Outgoing;
    std::vector<QByteArray> _Received;
    std::optional<SocketError> _Error;
    QNetworkAccessManager _Network;
    QPointer<QNetworkReply> _Poll;
    QPointer<QNetworkReply> _Post;
    std::unique_ptr<QWebSocket> _WebSocket;
    BackgroundWork _Busy;
};

} // namespace Orvex
