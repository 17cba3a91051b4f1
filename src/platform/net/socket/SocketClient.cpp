/*
 * Keeps a connection going through a succession of sessions. KeepConnected creates an
 * EngineSession, ServeSession passes its messages to Dispatch once a frame, and when it ends the
 * loop waits and tries again. Emit puts events in _Waiting, and Flush moves them to the session
 * while _IsConnected holds, which implies that _Session exists. Listeners run inside Dispatch and
 * may close the client, so _Session has to be checked after them.
 */
#include "platform/net/socket/SocketClient.h"

#include "platform/net/socket/EngineSession.h"
#include "platform/scene/FrameLoop.h"

#include <QRandomGenerator>

namespace Orvex {

namespace {

using Kind = SocketPacket::Kind;

// Neither a long outage nor a server that never acknowledges may fill the memory.
constexpr size_t MAX_WAITING = 1000;
constexpr size_t MAX_AWAITED_ACKS = 10'000;

QString TextMember(const Json& aData, const char* aKey) {
    return aData.contains(aKey) && aData[aKey].is_string() ? AsString(aData[aKey]) : QString();
}

} // namespace

SocketClient::SocketClient(QUrl aAddress, SocketOptions aOptions) : _Address(std::move(aAddress)), _Options(aOptions) {}

SocketClient::~SocketClient() {
    Close();
}

void SocketClient::Open() {
    // Ends a loop that is already running, so a second Open reconnects instead of running two.
    Close();
    _Tasks.Start(KeepConnected());
}

void SocketClient::Close() {
    // The tasks stop first, since ServeSession uses _Session unchecked after waiting for a frame.
    // _Waiting is left alone: events not yet sent go out after the next Open.
    _Tasks.StopAll();
    if (std::exchange(_IsConnected, false))
        _Session->Send(SocketPacket{.Type = Kind::Disconnect}.Encode());
    _Session.reset();
    _AwaitedAcks.clear();
}

bool SocketClient::IsUpgraded() const {
    return _Session && _Session->IsUpgraded();
}

void SocketClient::Emit(const QString& aEvent, const Json& aArgument, AckHandler aOnAck) {
    // The oldest event makes room, and its acknowledgement handler is never called.
    if (_Waiting.size() == MAX_WAITING)
        _Waiting.pop_front();
    _Waiting.push_back({Json::array({aEvent, aArgument}), std::move(aOnAck)});
    Flush();
}

void SocketClient::Acknowledge(const SocketPacket& aEvent, const Json& aArgument) {
    // Acknowledgement ids belong to one connection, so an answer to an event from an earlier one
    // is dropped.
    if (aEvent.Id && IsCurrent(aEvent))
        _Session->Send(SocketPacket{.Type = Kind::Ack, .Id = aEvent.Id, .Data = Json::array({aArgument})}.Encode());
}

Task SocketClient::KeepConnected() {
    for (int failedAttempts = 0;; ++failedAttempts) {
        _Session = std::make_unique<EngineSession>(_Address);
        // The session holds this packet until its handshake is over.
        _Session->Send(SocketPacket{.Type = Kind::Connect}.Encode());
        co_await ServeSession();

        // Everything is put in order before the listeners run: they find IsConnected() false, and
        // what they emit waits for the next connection.
        const std::optional<SocketError> error = _Session->Error();
        const bool wasConnected = std::exchange(_IsConnected, false);
        _Session.reset();
        _AwaitedAcks.clear();
        if (error)
            RunReporting([&] { OnError(*error); });
        if (wasConnected) {
            // A connection that had worked starts the delays afresh, at FirstRetryDelay.
            failedAttempts = 0;
            RunReporting(OnDisconnected);
        }
        co_await Seconds(RetryDelay(failedAttempts));
    }
}

Task SocketClient::ServeSession() {
    // One limit covers both the handshake and the server's answer to the Connect packet.
    const double deadline = Time::Now() + _Options.ConnectTimeout;
    for (bool goesOn = true; goesOn;) {
        co_await NextFrame();
        // TakeMessages gives the vector away, so the loop survives a listener that destroys the
        // session. Malformed messages are skipped, as are those after a packet that ends the
        // connection.
        for (const QByteArray& message : _Session->TakeMessages())
            if (auto packet = SocketPacket::Decode(message); packet && goesOn && _Session)
                goesOn = Dispatch(std::move(*packet));
        // A listener has closed the client: this task ends at its next wait.
        if (!_Session)
            co_await NextFrame();

        // Comes after the messages, so what arrived before the end is still delivered.
        _Session->CheckHeartbeat();
        goesOn = goesOn && !_Session->IsClosed();
        if (goesOn && !_IsConnected && Time::Now() > deadline) {
            RunReporting([this] { OnError({SocketErrorCode::Internal, "The connection timed out"}); });
            co_return;
        }
    }
}

float SocketClient::RetryDelay(int aFailedAttempts) const {
    // Between -RetryJitter and +RetryJitter. With the defaults the third attempt in a row has 1 *
    // 2^2 = 4 seconds, spread over 2 to 6 and then cut to 5; the exponent stops at 16 to keep the
    // doubling bounded.
    const double jitter = _Options.RetryJitter * (2 * QRandomGenerator::global()->generateDouble() - 1);
    const double delay = std::ldexp(_Options.FirstRetryDelay, std::min(aFailedAttempts, 16)) * (1 + jitter);
    return std::min(static_cast<float>(delay), _Options.LongestRetryDelay);
}

/// Answers whether the connection goes on.
bool SocketClient::Dispatch(SocketPacket aPacket) {
    // Lets IsCurrent tell later whether the packet's connection still stands.
    aPacket.Connection = _Connection;
    try {
        switch (aPacket.Type) {
        case Kind::Connect:
            HandleConnected(aPacket.Data);
            break;
        case Kind::Event:
            // Decode has made sure that an event's first element is a string and that an
            // acknowledgement has an id.
            if (const auto listeners = _Listeners.find(AsString(aPacket.Data[0])); listeners != _Listeners.end())
                listeners->second(aPacket);
            break;
        case Kind::Ack:
            // Taking the handler out of the map makes it run once at most, and keeps it alive if
            // it closes the client and so clears the map. Unknown ids are ignored.
            if (const auto awaited = _AwaitedAcks.extract(*aPacket.Id))
                awaited.mapped()(aPacket.Data);
            break;
        case Kind::ConnectError:
            OnError({SocketErrorCode::Custom, TextMember(aPacket.Data, "message")});
            return false;
        case Kind::Disconnect:
            return false;
        }
    } catch (...) {
        RunReporting([this] { OnError({SocketErrorCode::User, Failure::Current().Message()}); });
    }
    return true;
}

void SocketClient::HandleConnected(const Json& aDetails) {
    // A repeated Connect packet neither counts as a new connection nor raises OnConnected again.
    if (std::exchange(_IsConnected, true))
        return;
    _Id = TextMember(aDetails, "sid");
    ++_Connection;
    // Events that waited leave before the listeners of OnConnected can emit theirs.
    Flush();
    OnConnected();
}

void SocketClient::Flush() {
    for (; _IsConnected && !_Waiting.empty(); _Waiting.pop_front()) {
        SocketPacket packet{.Data = std::move(_Waiting.front().Data)};
        if (_Waiting.front().OnAck) {
            // Ids only grow, so the map's first entry is the oldest; its handler is dropped
            // uncalled.
            if (_AwaitedAcks.size() == MAX_AWAITED_ACKS)
                _AwaitedAcks.erase(_AwaitedAcks.begin());
            packet.Id = _NextAckId++;
            _AwaitedAcks.emplace(*packet.Id, std::move(_Waiting.front().OnAck));
        }
        _Session->Send(packet.Encode());
    }
}

} // namespace Orvex
