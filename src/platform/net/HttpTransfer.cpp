#include "platform/net/HttpTransfer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include "platform/net/Addresses.h"
#include "platform/scene/FrameLoop.h"

namespace Orvex {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;
constexpr std::chrono::milliseconds BLOCKING_POLL_INTERVAL{5};

/// Shared, so that connections to a host are kept and used again.
QNetworkAccessManager& MainThreadNetwork() {
    static QPointer<QNetworkAccessManager> network;
    if (!network)
        network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

QNetworkRequest ToNetworkRequest(const HttpRequest& aRequest) {
    QNetworkRequest request{QUrl(aRequest.Url)};
    for (const auto& [name, value] : aRequest.Headers)
        request.setRawHeader(name, value);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.hasRawHeader("Authorization")
                                                                       ? QNetworkRequest::SameOriginRedirectPolicy
                                                                       : QNetworkRequest::NoLessSafeRedirectPolicy);
    // A host gets six connections; a request with a deadline must not wait behind a screenful of pictures.
    if (aRequest.Timeout > 0)
        request.setPriority(QNetworkRequest::HighPriority);
    return request;
}

bool IsRefusedRedirect(QNetworkReply::NetworkError aError) {
    return aError == QNetworkReply::InsecureRedirectError || aError == QNetworkReply::TooManyRedirectsError ||
           aError == QNetworkReply::ProtocolUnknownError;
}

} // namespace

HttpTransfer::HttpTransfer(const HttpRequest& aRequest) : HttpTransfer(aRequest, MainThreadNetwork(), Time::Now) {}

HttpTransfer::HttpTransfer(const HttpRequest& aRequest, QNetworkAccessManager& aNetwork, Clock aClock)
    : _Request(aRequest), _Clock(std::move(aClock)) {
    const QNetworkRequest request = ToNetworkRequest(aRequest);
    // Qt would as readily fetch a local file.
    if (request.url().scheme() != "http" && request.url().scheme() != "https") {
        End(HttpError::Refused, "Not an HTTP address");
        return;
    }
    if (aRequest.Method == "GET")
        _Reply = aNetwork.get(request);
    else if (aRequest.Method == "HEAD")
        _Reply = aNetwork.head(request);
    else
        _Reply = aNetwork.sendCustomRequest(request, aRequest.Method, aRequest.Body);
    Watch();
}

HttpTransfer::~HttpTransfer() {
    if (_Reply)
        End(HttpError::Network, "Request aborted");
}

// Qt lets six requests to a host go at once and holds the others back; the clock of one starts as a connection is
// opened for it, or as it is sent over one that is open.
void HttpTransfer::Watch() {
    const auto noteActivity = [this] { _LastActivity = _Clock(); };
    const auto noteSending = [this] {
        _LastActivity = _Clock();
        if (!_SendTime)
            _SendTime = _LastActivity;
    };
    QObject::connect(_Reply, &QNetworkReply::socketStartedConnecting, &_Connections, noteSending);
    QObject::connect(_Reply, &QNetworkReply::requestSent, &_Connections, noteSending);
    QObject::connect(_Reply, &QNetworkReply::uploadProgress, &_Connections, noteActivity);
    QObject::connect(_Reply, &QNetworkReply::readyRead, &_Connections, [this] { Receive(); });
    QObject::connect(_Reply, &QNetworkReply::finished, &_Connections, [this] { Finish(); });
}

bool HttpTransfer::Poll() {
    if (!_Reply)
        return true;
    const double now = _Clock();
    const bool isOverdue = _Request.Timeout > 0 && _SendTime && now - *_SendTime >= _Request.Timeout;
    const bool hasStalled = _LastActivity && now - *_LastActivity >= _Request.StallTimeout;
    if (isOverdue || hasStalled)
        End(HttpError::Network, "Request timeout");
    return !_Reply;
}

void HttpTransfer::Receive() {
    _LastActivity = _Clock();
    _Response.Status = _Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (_Reply->bytesAvailable() > 0)
        _Response.Body += _Reply->readAll();
    const qint64 length = _Reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (length > 0)
        _Progress = std::min(1.0f, static_cast<float>(_Response.Body.size()) / length);
    if (_Response.Body.size() > _Request.MaxResponseSize)
        End(HttpError::Refused, "The response is too large");
}

void HttpTransfer::Finish() {
    Receive();
    if (!_Reply)
        return;
    const QNetworkReply::NetworkError error = _Reply->error();
    // Qt's own text for an error status would quote the whole address.
    if (_Response.Status >= FIRST_ERROR_STATUS) {
        const QString reason = _Reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        End(HttpError::Status, QString("HTTP %1 %2").arg(_Response.Status).arg(reason).trimmed());
    } else if (IsRefusedRedirect(error)) {
        End(HttpError::Refused, "The redirect is not allowed");
    } else if (error != QNetworkReply::NoError) {
        End(HttpError::Network, WithoutQuery(_Reply->errorString()));
    } else if (IsCutShort()) {
        End(HttpError::Network, "The transfer was broken off");
    } else {
        End(HttpError::None, {});
    }
}

// Qt sends a request again when its connection closes early, and may then end the answer without an error where the
// connection closes again: only the announced length tells that the body is not whole. A body that Qt has unpacked
// comes without that length.
bool HttpTransfer::IsCutShort() const {
    const qint64 length = _Reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    return _Request.Method != "HEAD" && length > 0 && _Response.Body.size() < length;
}

void HttpTransfer::End(HttpError aError, const QString& aText) {
    _Response.Error = aError;
    _Response.ErrorText = aText;
    _Work.reset();
    if (QNetworkReply* reply = std::exchange(_Reply, nullptr)) {
        reply->disconnect(&_Connections);
        reply->abort();
        reply->deleteLater();
    }
}

HttpResponse HttpTransfer::SendBlocking(const HttpRequest& aRequest) {
    HttpResponse response;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        QElapsedTimer realTime;
        realTime.start();
        QNetworkAccessManager network;
        HttpTransfer transfer(aRequest, network, [&realTime] { return realTime.elapsed() / 1000.0; });
        QEventLoop events;
        QTimer wakeUp;
        wakeUp.start(BLOCKING_POLL_INTERVAL);
        while (!transfer.Poll())
            events.processEvents(QEventLoop::WaitForMoreEvents);
        response = transfer.Response();
    }));
    worker->start();
    worker->wait();
    return response;
}

} // namespace Orvex
