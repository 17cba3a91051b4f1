/*
 * Turns packets into text and back: 212["a",1] is type 2, an event, with id 12 and the JSON array
 * as its data. Decode gives out only what IsWellFormed accepts, so its callers may read an event's
 * name and an acknowledgement's id unchecked.
 */
#include "platform/net/socket/SocketPacket.h"

#include <cctype>

namespace Orvex {

namespace {

bool IsWellFormed(const SocketPacket& aPacket) {
    switch (aPacket.Type) {
    case SocketPacket::Kind::Event:
        return aPacket.Data.is_array() && !aPacket.Data.empty() && aPacket.Data[0].is_string();
    case SocketPacket::Kind::Ack:
        return aPacket.Id && aPacket.Data.is_array();
    default:
        return true;
    }
}

} // namespace

std::optional<SocketPacket> SocketPacket::Decode(const QByteArray& aText) {
    if (aText.isEmpty() || aText[0] < '0' || aText[0] > '4')
        return {};
    SocketPacket packet{.Type = static_cast<Kind>(aText[0] - '0')};

    // The root namespace may be spelled out as "/,". Any other, as in 2/a,["x"], leaves its slash
    // at the start of the data, where it fails as JSON.
    const qsizetype idStart = aText.mid(1, 2) == "/," ? 3 : 1;
    qsizetype dataStart = idStart;
    while (dataStart < aText.size() && std::isdigit(static_cast<unsigned char>(aText[dataStart])))
        ++dataStart;
    bool isValid = true;
    // Too many digits for 64 bits clear isValid, and the packet is refused.
    if (dataStart > idStart)
        packet.Id = aText.mid(idStart, dataStart - idStart).toLongLong(&isValid);

    if (dataStart < aText.size()) {
        auto data = ParseJson(aText.mid(dataStart));
        if (!data)
            return {};
        packet.Data = std::move(*data);
    }
    return isValid && IsWellFormed(packet) ? std::optional(std::move(packet)) : std::nullopt;
}

QByteArray SocketPacket::Encode() const {
    return QByteArray::number(static_cast<int>(Type)) + (Id ? QByteArray::number(*Id) : QByteArray()) +
           (Data.is_null() ? QByteArray() : WriteJson(Data));
}

} // namespace Orvex
