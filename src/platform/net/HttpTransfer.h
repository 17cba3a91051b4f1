#pragma once

#include <functional>
#include <optional>

#include <QPointer>

#include "platform/async/Worker.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace Orvex {

/// One request under way. It goes out when the transfer is made and is broken off when the transfer is destroyed, so
/// a task simply keeps it as a local:
///
///     HttpTransfer transfer(request);
///     while (!transfer.Poll())
///         co_await NextFrame();
class HttpTransfer {
public:
    /// On the main thread; the time-outs follow the frame clock.
    explicit HttpTransfer(const HttpRequest& aRequest);
    ~HttpTransfer();
    Q_DISABLE_COPY_MOVE(HttpTransfer)

    /// Applies the time-outs and answers whether the transfer has ended.
    bool Poll();
    /// The share of the body received, 0 to 1; 0 while its length is unknown.
    float Progress() const { return _Progress; }
    /// Complete once Poll has answered true.
    const HttpResponse& Response() const { return _Response; }

    /// Waits for the answer while a worker does the exchange: no event and no frame runs meanwhile. The time-outs
    /// follow real time.
    static HttpResponse SendBlocking(const HttpRequest& aRequest);

private:
    using Clock = std::function<double()>;

    HttpTransfer(const HttpRequest& aRequest, QNetworkAccessManager& aNetwork, Clock aClock);

    void Watch();
    void Receive();
    void Finish();
    bool IsCutShort() const;
    void End(HttpError aError, const QString& aText);

    HttpRequest _Request;
    HttpResponse _Response;
    Clock _Clock;
    /// Null once the transfer has ended.
    QPointer<QNetworkReply> _Reply;
    QObject _Connections;
    /// When the request left for the host.
    std::optional<double> _SendTime;
    std::optional<double> _LastActivity;
    float _Progress = 0;
    std::optional<BackgroundWork> _Work{std::in_place};
};

} // namespace Orvex
