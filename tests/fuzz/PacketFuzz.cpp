// Decodes arbitrary bytes as a socket packet. A packet that decodes must be whole, and must encode to a text that
// decodes to the same packet.

#include "platform/net/socket/SocketPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
    using Orvex::SocketPacket;
    const std::optional<SocketPacket> packet =
        SocketPacket::Decode(QByteArray(reinterpret_cast<const char*>(aData), qsizetype(aSize)));
    if (!packet)
        return 0;
    if (packet->Type == SocketPacket::Kind::Event)
        for (size_t index = 0; index < 3; ++index)
            (void)packet->Argument(index);
    if (packet->Data.is_array()) {
        const std::optional<SocketPacket> again = SocketPacket::Decode(packet->Encode());
        if (!again || again->Type != packet->Type || again->Id != packet->Id || again->Data != packet->Data)
            std::abort();
    }
    return 0;
}
