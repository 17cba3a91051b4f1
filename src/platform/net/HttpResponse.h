#pragma once

#include <QByteArray>
#include <QString>

namespace Orvex {

enum class HttpError {
    None,
    /// No connection, a refused certificate, a time-out or a transfer broken off.
    Network,
    /// The server answered with a status of 400 or more; the body is its error page.
    Status,
    /// We gave up: an address that is not HTTP, a body past the limit or a redirect that is not allowed.
    Refused,
};

struct HttpResponse {
    /// 0 when there was no answer.
    int Status = 0;
    QByteArray Body;
    HttpError Error = HttpError::None;
    /// Empty without an error. Never holds the address's query.
    QString ErrorText;
};

} // namespace Orvex
