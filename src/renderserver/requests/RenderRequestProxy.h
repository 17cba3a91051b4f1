#pragma once

#include "platform/mvc/Proxy.h"
#include "renderserver/requests/RenderError.h"
#include "renderserver/requests/RenderRequestVO.h"

#include <deque>

namespace Orvex::RenderServer::Model::Enums {

enum class RenderStatus { RENDERING, IDLE };

} // namespace Orvex::RenderServer::Model::Enums

namespace Orvex::RenderServer::Model::Proxies {

/// The requests, oldest first. The current one stays at the head until it is completed or cancelled.
class RenderRequestProxy : public Proxy {
public:
    static constexpr char NAME[] = "RenderRequestProxy";
    static constexpr size_t MAX_QUEUED_REQUESTS = 10'000;

    RenderRequestProxy() : Proxy(NAME) {}

    const VO::RenderRequest& CurrentRequest() const { return _CurrentRequest; }
    bool IsFree() const { return !_CurrentRequest || _RenderStatus == Enums::RenderStatus::IDLE; }

    void AddRequest(const VO::RenderRequest& aRequest);
    bool ValidateRequest(const VO::RenderRequest& aRequest) const;
    static void UnifyRequest(VO::RenderRequestVO& aRequest);

    /// Starts the head, if the server is ready and connected.
    void StartRenderQueue();
    void StartNextRenderRequest();
    void SetRenderComplete(const VO::RenderRequest& aRequest);

    /// Cancelling leaves the current request and the status as they are.
    void CancelRequest(const VO::RenderRequest& aRequest);
    void CancelAllRequests();

    /// Acknowledges the request, unless its connection is gone.
    void Answer(const VO::RenderRequestVO& aRequest, const QString& aAnswer) const;

    /// Reports the error and acknowledges the request with the same message, or with aAnswer if there is one.
    void Refuse(const VO::RenderRequestVO& aRequest, Enums::RenderError aError, const QString& aAnswer = {}) const;

private:
    std::deque<VO::RenderRequest> _RenderRequestList;
    VO::RenderRequest _CurrentRequest;
    Enums::RenderStatus _RenderStatus = Enums::RenderStatus::IDLE;
};

} // namespace Orvex::RenderServer::Model::Proxies
