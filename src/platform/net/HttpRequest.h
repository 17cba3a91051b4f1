#pragma once

#include <map>

#include <QByteArray>
#include <QString>

namespace Orvex {

struct HttpRequest {
    /// Only "http" and "https" addresses are followed; certificates are always checked.
    QString Url;
    QByteArray Method = "GET";
    /// A request with "Authorization" among them is never redirected to another origin.
    std::map<QByteArray, QByteArray> Headers;
    QByteArray Body;
    /// Seconds for the whole exchange from the moment the request leaves for the host; 0 for no limit. Waiting for a
    /// free connection does not count.
    float Timeout = 0;
    /// Seconds in which nothing is sent or received. Waiting for a free connection does not count.
    float StallTimeout = 30;
    qint64 MaxResponseSize = 64 << 20;
};

} // namespace Orvex
