/*
 * Sends a request to the service and reduces the outcome to a TransportResult, either by waiting
 * for it or by polling once a frame. Both ways first separate an answer that never fully came,
 * reported with the transfer's own error text, from one that came with a refusing status, reported
 * in the service's words where it sent some. They differ in which statuses count as refusals.
 */
#include "reviewtool/client/ReviewTransport.h"

#include "platform/net/HttpTransfer.h"
#include "platform/storage/Json.h"

namespace Orvex::ReviewTool::Model::Proxies::ReviewTransport {

namespace {

// For example, 404 gives "Not found", while an unlisted 418 gives "HTTP status 418".
QString StatusName(int aStatus) {
    switch (aStatus) {
    case 400:
        return "Bad request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not found";
    case 500:
        return "Internal server error";
    case 502:
        return "Bad gateway";
    case 503:
        return "Service unavailable";
    default:
        return "HTTP status " + QString::number(aStatus);
    }
}

QString CodeOf(const HttpResponse& aResponse) {
    return aResponse.Status > 0 ? QString::number(aResponse.Status) : "NoResponse";
}

/// The service's own words for a refusal, where its error envelope has them; the status's name otherwise.
QString RefusalText(const HttpResponse& aResponse) {
    const Json envelope = ParseJsonObject(aResponse.Body);
    const Json& result = envelope.is_object() ? GetValue(envelope, "result") : envelope;
    if (result.is_object() && GetValue(result, "message").is_string())
        if (const QString message = AsString(GetValue(result, "message")); !message.isEmpty())
            return message;
    return StatusName(aResponse.Status);
}

/// No connection, a time-out, or an answer that we would not take whole.
bool HasNoAnswer(const HttpResponse& aResponse) {
    return aResponse.Status == 0 || aResponse.Error == HttpError::Network || aResponse.Error == HttpError::Refused;
}

} // namespace

TransportResult SendBlocking(HttpRequest aRequest) {
    aRequest.Headers["Content-Type"] = "application/json";
    aRequest.Timeout = BLOCKING_TIMEOUT;
    const HttpResponse response = HttpTransfer::SendBlocking(aRequest);
    // The error is checked along with the status, since a transfer can fail after a 200 has
    // arrived.
    if (response.Error == HttpError::None && response.Status == 200)
        return {CodeOf(response), response.Body, {}};
    if (!HasNoAnswer(response))
        return {CodeOf(response), {}, RefusalText(response)};
    return {CodeOf(response), {}, response.ErrorText};
}

// The request is taken by value because the coroutine outlives the caller's statement. aDone runs
// once, after the last poll, and must copy what it keeps, as the result is a temporary.
Task Send(HttpRequest aRequest, std::function<void(const TransportResult&)> aDone) {
    const bool isPost = aRequest.Method == "POST";
    if (isPost)
        aRequest.Headers["Content-Type"] = "application/json";
    aRequest.Timeout = TASK_TIMEOUT;
    HttpTransfer transfer(aRequest);
    while (!transfer.Poll())
        co_await NextFrame();
    const HttpResponse& response = transfer.Response();
    // Other statuses, such as a GET's 500, are handed on with their body, so aDone must not take a
    // present Result for success.
    const bool isRefused = !isPost && (response.Status == 401 || response.Status == 404);
    // Tested before the refusal, because a broken-off answer may already carry a status such as
    // 404.
    if (HasNoAnswer(response))
        aDone({CodeOf(response), {}, response.ErrorText});
    else if (isRefused)
        aDone({CodeOf(response), {}, RefusalText(response)});
    else
        aDone({CodeOf(response), response.Body, {}});
}

} // namespace Orvex::ReviewTool::Model::Proxies::ReviewTransport
