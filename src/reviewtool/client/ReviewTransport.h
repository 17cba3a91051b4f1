#pragma once

#include "platform/async/Task.h"
#include "platform/net/HttpRequest.h"

#include <optional>

namespace Orvex::ReviewTool::Model::Proxies {

/// What a call to the review service brought back: the body to read, or the text of a failure.
struct TransportResult {
    /// For diagnosis only.
    QString ResponseCode;
    std::optional<QByteArray> Result;
    QString Error;
};

/// The two ways the client talks to the service. Neither logs the address's query or the headers.
namespace ReviewTransport {

/// Seconds until a call that blocks the frame loop gives up.
inline constexpr float BLOCKING_TIMEOUT = 20;
/// Seconds until a call of a task gives up.
inline constexpr float TASK_TIMEOUT = 60;

/// Waits on a worker, with no frame drawn meanwhile. Only a 200 answer is a result; any other status is a failure
/// named after the status.
TransportResult SendBlocking(HttpRequest aRequest);

/// Resumes each frame until the answer is in. A GET fails on no answer, 401 and 404; a POST only on no answer, so
/// that the service's own error envelope is read.
Task Send(HttpRequest aRequest, std::function<void(const TransportResult&)> aDone);

} // namespace ReviewTransport

} // namespace Orvex::ReviewTool::Model::Proxies
