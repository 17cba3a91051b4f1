#pragma once

#include <QString>

namespace Orvex {

/// 0 to 4 are the transport's codes as the server sends them; the others arise in the client.
enum class SocketErrorCode {
    UnknownTransport,
    UnknownSid,
    BadHandshakeMethod,
    BadRequest,
    Forbidden,
    Internal,
    User,
    Custom
};

struct SocketError {
    SocketErrorCode Code = SocketErrorCode::Internal;
    QString Message;
};

} // namespace Orvex
