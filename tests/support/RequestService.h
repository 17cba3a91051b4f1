#pragma once

#include "platform/async/Worker.h"
#include "platform/storage/Json.h"

#include <QProcess>
#include <QUrl>

#include <map>

namespace Orvex::Testing {

/// The stock socket.io server of sample/render-service, run as a child process on a free port.
class RequestService {
public:
    /// aOptions are the socket.io server's own, such as "transports" or "pingInterval".
    explicit RequestService(Json aOptions = Json::object());
    ~RequestService();

    /// After Stop, on the same port.
    void Start();
    void Stop();

    /// Freezes the process, so that its connections fall silent without closing.
    void Freeze();

    int Port() const { return _Port; }
    QUrl Address() const { return QString("http://127.0.0.1:%1/socket.io/").arg(_Port); }

    /// Emits an event to the newest connection; the promise resolves with its acknowledgement.
    Promise<Json> Ask(const QString& aEvent, const Json& aArguments = Json::array());

    /// The values reported so far with "connect", "disconnect", "serverReady" or "errorRequest".
    std::vector<Json>& Heard(const QString& aEvent) { return _Heard[aEvent]; }

private:
    void ReadReports();

    Json _Options;
    int _Port = 0;
    int _NextTag = 0;
    std::map<int, Promise<Json>> _Questions;
    std::map<QString, std::vector<Json>> _Heard;
    QProcess _Process;
    BackgroundWork _Busy;
};

} // namespace Orvex::Testing
