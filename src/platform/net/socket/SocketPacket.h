#pragma once

#include "platform/storage/Json.h"

namespace Orvex {

/// One Socket.IO 5 packet of the root namespace, in its text form.
struct SocketPacket {
    enum class Kind { Connect, Disconnect, Event, Ack, ConnectError };

    Kind Type = Kind::Event;

    /// Set on an event that asks for an acknowledgement, and on that acknowledgement.
    std::optional<qint64> Id;

    /// For an event, an array of its name and arguments.
    Json Data;

    /// Which of the client's connections it arrived on; not part of the text.
    int Connection = 0;

    /// None for a malformed packet, a binary one, or one of another namespace.
    static std::optional<SocketPacket> Decode(const QByteArray& aText);
    QByteArray Encode() const;

    /// An event's argument; null when it has fewer.
    Json Argument(size_t aIndex) const { return aIndex + 1 < Data.size() ? Data[aIndex + 1] : Json(); }
};

} // namespace Orvex
