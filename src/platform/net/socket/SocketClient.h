#pragma once

#include "platform/async/Event.h"
#include "platform/async/TaskRunner.h"
#include "platform/net/socket/SocketError.h"
#include "platform/net/socket/SocketPacket.h"

#include <QUrl>

#include <deque>
#include <map>

namespace Orvex {

class EngineSession;

struct SocketOptions {
    float ConnectTimeout = 20;
    float FirstRetryDelay = 1;
    float LongestRetryDelay = 5;

    /// Each delay is changed at random by up to this fraction.
    float RetryJitter = 0.5f;
};

/// A Socket.IO 5 client for the root namespace. Between Open and Close it reconnects without limit. Its events are
/// raised from the frame loop; what a listener throws is reported through OnError.
class SocketClient {
public:
    using AckHandler = std::function<void(const Json& aArguments)>;

    explicit SocketClient(QUrl aAddress, SocketOptions aOptions = {});
    ~SocketClient();

    Event<> OnConnected;
    Event<> OnDisconnected;
    Event<const SocketError&> OnError;

    /// The listeners of the server's event of that name.
    Event<const SocketPacket&>& On(const QString& aEvent) { return _Listeners[aEvent]; }

    void Open();

    /// Raises nothing.
    void Close();

    bool IsConnected() const { return _IsConnected; }
    bool IsUpgraded() const;

    /// What the server calls this socket on the present or last connection.
    const QString& Id() const { return _Id; }

    /// With aOnAck the event asks for an acknowledgement. While disconnected, the newest events wait for the
    /// connection.
    void Emit(const QString& aEvent, const Json& aArgument, AckHandler aOnAck = {});

    /// Whether the connection that aEvent came on still stands.
    bool IsCurrent(const SocketPacket& aEvent) const { return _IsConnected && aEvent.Connection == _Connection; }

    /// Does nothing unless aEvent asked for it and is current.
    void Acknowledge(const SocketPacket& aEvent, const Json& aArgument);

private:
    struct Outgoing {
        Json Data;
        AckHandler OnAck;
    };

    Task KeepConnected();
    Task ServeSession();
    float RetryDelay(int aFailedAttempts) const;
    bool Dispatch(SocketPacket aPacket);
    void HandleConnected(const Json& aDetails);
    void Flush();

    QUrl _Address;
    SocketOptions _Options;
    std::unique_ptr<EngineSession> _Session;
    std::map<QString, Event<const SocketPacket&>> _Listeners;
    std::map<qint64, AckHandler> _AwaitedAcks;
    std::deque<Outgoing> _Waiting;
    QString _Id;
    qint64 _NextAckId = 0;
    int _Connection = 0;
    bool _IsConnected = false;
    TaskRunner _Tasks;
};

} // namespace Orvex
