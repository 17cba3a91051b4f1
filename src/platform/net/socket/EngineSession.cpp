/*
 * Exchanges packets over long-polling until a web socket takes over. Each reply runs through
 * Follow, which hands on the body and then calls Proceed to start the next poll, finish the
 * upgrade or flush the queue. _State decides what may leave: Flush holds _Outgoing back while the
 * session is opening or pausing, so packets keep their order across the handshake and the switch.
 * Each failure or end leads to Close, where the first reason wins.
 */
#include "platform/net/socket/EngineSession.h"

#include "platform/scene/FrameLoop.h"
#include "platform/storage/Json.h"

#include <QNetworkReply>
#include <QUrlQuery>
#include <QWebSocket>

namespace Orvex {

namespace {

// The type is a packet's first character, so the message "hi" travels as "4hi".
enum PacketType : char { OPEN = '0', CLOSE = '1', PING = '2', PONG = '3', MESSAGE = '4', UPGRADE = '5' };

constexpr char SEPARATOR = '\x1e';

/// The server explains a refusal with a code and a message; anything else is the network's failure.
SocketError ErrorOf(const QNetworkReply& aReply, const QByteArray& aBody) {
    const Json refusal = ParseJsonObject(aBody);
    if (refusal.contains("code") && refusal["code"].is_number() && refusal.contains("message") &&
        refusal["message"].is_string())
        return {static_cast<SocketErrorCode>(GetInt(refusal, "code")), GetString(refusal, "message")};
    return {SocketErrorCode::Internal, aReply.errorString()};
}

} // namespace

EngineSession::EngineSession(const QUrl& aAddress) : _Address(aAddress) {
    // _Id is still empty, so this first poll carries no sid and its answer is the handshake.
    Poll();
}

EngineSession::~EngineSession() {
    if (IsUpgraded()) {
        _WebSocket->sendTextMessage(QString(QChar(CLOSE)));
        _WebSocket->flush();
    }
    // Cuts the signals before the members go; otherwise the dying web socket could call back into
    // a half-destroyed session.
    Close({});
}

void EngineSession::Send(const QByteArray& aMessage) {
    _Outgoing.push_back(char(MESSAGE) + aMessage);
    Flush();
}

void EngineSession::CheckHeartbeat() {
    // Before the handshake _HeartbeatSeconds is 0, so the check would close a session that is
    // merely slow to open.
    if (_State != State::Opening && Time::Now() - _LastHeard > _HeartbeatSeconds)
        Close(SocketError{SocketErrorCode::Internal, "The server's heartbeat has stopped"});
}

QUrl EngineSession::Address(const QString& aTransport) const {
    QUrlQuery query{{"EIO", "4"}, {"transport", aTransport}};
    if (!_Id.isEmpty())
        query.addQueryItem("sid", QUrl::toPercentEncoding(_Id));
    QUrl address = _Address;
    address.setQuery(query);
    return address;
}

QNetworkReply* EngineSession::Follow(QNetworkReply* aReply, std::function<void(const QByteArray&)> aOnBody) {
    // Checked while the body is still arriving, so an oversized answer ends the session before it
    // is complete.
    connect(aReply, &QNetworkReply::downloadProgress, this, [this](qint64 aReceived) {
        if (aReceived > MAX_PAYLOAD_BYTES)
            Close(SocketError{SocketErrorCode::Internal, "The server's answer is too large"});
    });
    connect(aReply, &QNetworkReply::finished, this, [this, aReply, aOnBody = std::move(aOnBody)] {
        // The pointer is cleared before the body is handled, because Proceed and Flush take a set
        // _Poll or _Post for a request under way and would start no other.
        aReply->deleteLater();
        (aReply == _Poll ? _Poll : _Post).clear();
        const QByteArray body = aReply->readAll();
        if (aReply->error() != QNetworkReply::NoError)
            return Close(ErrorOf(*aReply, body));
        aOnBody(body);
        // If the body closed the session, this does nothing, as no branch of Proceed or Flush acts
        // on Closed.
        Proceed();
    });
    return aReply;
}

void EngineSession::Poll() {
    _Poll = Follow(_Network.get(QNetworkRequest(Address("polling"))), [this](const QByteArray& aBody) {
        for (const QByteArray& packet : aBody.split(SEPARATOR))
            Receive(packet);
    });
}

void EngineSession::Flush() {
    // On the web socket each packet is a frame of its own, without separators.
    for (; IsUpgraded() && !_Outgoing.empty(); _Outgoing.pop_front())
        _WebSocket->sendTextMessage(QString::fromUtf8(_Outgoing.front()));
    if (IsUpgraded())
        _WebSocket->flush();
    // One post at a time keeps the packets in order; the rest leave when Follow calls Proceed
    // after this one.
    if (_State != State::Polling || _Post || _Outgoing.empty())
        return;

    QByteArray body;
    // The first packet goes in whatever its size, or one above the limit would block the queue for
    // good. With a limit of 10 and packets of 4, 5 and 3 bytes, 4 + 1 + 5 = 10 fits and the third
    // waits.
    do {
        body += (body.isEmpty() ? QByteArray() : QByteArray(1, SEPARATOR)) + _Outgoing.front();
        _Outgoing.pop_front();
    } while (!_Outgoing.empty() && body.size() + 1 + _Outgoing.front().size() <= _MaxPostBytes);
    QNetworkRequest request(Address("polling"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain;charset=UTF-8");
    _Post = Follow(_Network.post(request, body), [](const QByteArray&) {});
}

void EngineSession::Proceed() {
    // A running poll may still bring packets, so the switch waits for both requests. The upgrade
    // packet goes to the front because it must precede the messages that queued up meanwhile.
    if (_State == State::Pausing && !_Poll && !_Post) {
        _State = State::WebSocket;
        _Outgoing.emplace_front(1, UPGRADE);
    }
    // A finished post also leads here while the poll is still open, hence the test of _Poll.
    if (_State == State::Polling && !_Poll)
        Poll();
    Flush();
}

void EngineSession::Receive(const QByteArray& aPacket) {
    // Packets that follow a close packet in the same poll body are dropped.
    if (IsClosed())
        return;
    // Any packet counts as a sign of life, not just a ping.
    _LastHeard = Time::Now();
    const char type = aPacket.isEmpty() ? '\0' : aPacket.front();
    if (_State == State::Opening) {
        HandleHandshake(type == OPEN ? aPacket.mid(1) : QByteArray());
    } else if (type == MESSAGE) {
        _Received.push_back(aPacket.mid(1));
    } else if (type == PING) {
        _Outgoing.emplace_back(1, PONG);
        Flush();
    } else if (type == CLOSE) {
        Close({});
    }
}

void EngineSession::HandleHandshake(const QByteArray& aText) {
    try {
        const Json handshake = ParseJsonObject(aText);
        _Id = AsString(GetValue(handshake, "sid"));
        // The handshake gives milliseconds: the defaults make (25,000 + 20,000) / 1000 = 45
        // seconds of allowed silence.
        _HeartbeatSeconds =
            (GetFloat(handshake, "pingInterval", 25'000) + GetFloat(handshake, "pingTimeout", 20'000)) / 1000;
        _MaxPostBytes = GetInt(handshake, "maxPayload", 1'000'000);
        // Once this body is handled, Follow's call to Proceed starts the next poll and posts what
        // was waiting.
        _State = State::Polling;
        if (GetStringList(handshake, "upgrades").contains("websocket"))
            Probe();
    } catch (const JsonError&) {
        Close(SocketError{SocketErrorCode::Internal, "The server's handshake is malformed"});
    }
}

// Runs beside the polling, which goes on until the server answers "2probe" with "3probe"; a web
// socket that fails before then changes nothing.
void EngineSession::Probe() {
    _WebSocket = std::make_unique<QWebSocket>();
    _WebSocket->setMaxAllowedIncomingMessageSize(MAX_PAYLOAD_BYTES);
    _WebSocket->setMaxAllowedIncomingFrameSize(MAX_PAYLOAD_BYTES);
    connect(_WebSocket.get(), &QWebSocket::connected, this, [this] { _WebSocket->sendTextMessage("2probe"); });
    connect(_WebSocket.get(), &QWebSocket::textMessageReceived, this, &EngineSession::HandleFrame);
    connect(_WebSocket.get(), &QWebSocket::disconnected, this, &EngineSession::HandleWebSocketEnd);
    QUrl address = Address("websocket");
    address.setScheme(address.scheme() == "https" ? "wss" : "ws");
    _WebSocket->open(address);
}

void EngineSession::HandleFrame(const QString& aFrame) {
    if (IsUpgraded()) {
        Receive(aFrame.toUtf8());
    } else if (_State == State::Polling && aFrame == "3probe") {
        // From here no new poll or post starts. Proceed switches at once if none is running;
        // otherwise the last reply to finish does it.
        _State = State::Pausing;
        Proceed();
    }
}

void EngineSession::HandleWebSocketEnd() {
    if (IsUpgraded()) {
        Close({});
    } else if (_State == State::Pausing) {
        // The upgrade failed; polling carries on.
        _State = State::Polling;
        // Starts a new poll if the last one has ended, and posts what was held back during the
        // pause.
        Proceed();
    }
}

void EngineSession::Close(std::optional<SocketError> aError) {
    // A later call cannot replace the first _Error.
    if (std::exchange(_State, State::Closed) == State::Closed)
        return;
    _Error = std::move(aError);
    // The owner drops a closed session in its next frame, and with it whatever is still under way.
    for (QObject* source : std::initializer_list<QObject*>{_Poll, _Post, _WebSocket.get()})
        if (source)
            source->disconnect(this);
}

} // namespace Orvex
