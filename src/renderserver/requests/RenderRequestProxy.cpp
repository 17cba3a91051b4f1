/*
 * Keeps the waiting requests and runs them one at a time. AddRequest checks, normalises and
 * appends; StartNextRenderRequest announces the head, and SetRenderComplete removes it and starts
 * the following one until the list is empty. _CurrentRequest is kept apart from the list, so a
 * cancelled request still counts as running until its completion comes in.
 */
#include "renderserver/requests/RenderRequestProxy.h"

#include "renderserver/link/ServerProxy.h"
#include "renderserver/shell/RenderServerNotes.h"

namespace Orvex::RenderServer::Model::Proxies {

using Controller::Notes::RenderServerNotes;
using Enums::RenderError;
using Enums::RenderStatus;

namespace {

constexpr char UNKNOWN_REQUEST[] = "RenderRequestVO data is unknown.";
constexpr char EMPTY_QUEUE[] = "renderRequestList is empty.";

// " PNG " becomes "png", and an empty text becomes none. A text of blanks stays as an empty one,
// so readers must expect both.
void Unify(std::optional<QString>& aText) {
    aText = aText && !aText->isEmpty() ? std::optional(aText->trimmed().toLower()) : std::nullopt;
}

/// Alphabetical whatever the case, and lower case first among equals.
void Unify(QStringList& aTexts) {
    for (QString& text : aTexts)
        text = text.trimmed();
    std::ranges::stable_sort(aTexts, [](const QString& aLeft, const QString& aRight) {
        const int order = aLeft.compare(aRight, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : aLeft > aRight;
    });
}

} // namespace

void RenderRequestProxy::AddRequest(const VO::RenderRequest& aRequest) {
    if (!aRequest)
        return qWarning(UNKNOWN_REQUEST);
    if (!ValidateRequest(aRequest))
        return qWarning("RenderRequestVO is not valid");
    // Duplicates are found by pointer, so two requests with equal contents both get in. With
    // 10,000 in the list, the next is refused and acknowledged.
    if (std::ranges::find(_RenderRequestList, aRequest) != _RenderRequestList.end())
        return qWarning("RenderRequestVO data already present in queue.");
    if (_RenderRequestList.size() >= MAX_QUEUED_REQUESTS)
        return Refuse(*aRequest, RenderError::INTERNAL_ERROR);
    UnifyRequest(*aRequest);
    _RenderRequestList.push_back(aRequest);
}

// Tests only that an id is present; whether it names a known variant shows later, in SetUp.
bool RenderRequestProxy::ValidateRequest(const VO::RenderRequest& aRequest) const {
    if (aRequest && aRequest->BikeId)
        return true;
    qWarning("%s", aRequest ? "RenderRequestVO data is not valid." : UNKNOWN_REQUEST);
    SendNotification(RenderServerNotes::RENDER_ERROR, RenderError::RENDER_REQUEST_VALIDATION_ERROR);
    return false;
}

void RenderRequestProxy::UnifyRequest(VO::RenderRequestVO& aRequest) {
    qWarning("Unify Render Request");
    if (aRequest.BikeId)
        aRequest.BikeId = aRequest.BikeId->trimmed();
    Unify(aRequest.EnvironmentId);
    Unify(aRequest.Camera);
    Unify(aRequest.Format);
    Unify(aRequest.PartIds);
    Unify(aRequest.Options);
}

// Callers must ask IsFree first: during a render this would announce the head a second time.
void RenderRequestProxy::StartRenderQueue() {
    if (!RetrieveProxy<ServerProxy>()->IsReadyAndConnected())
        return qWarning("RenderServer not ready. Waiting for ready command before start rendering");
    if (_RenderRequestList.empty())
        return qWarning(EMPTY_QUEUE);
    StartNextRenderRequest();
}

void RenderRequestProxy::StartNextRenderRequest() {
    // Request and status are set before the notes go out, so that receivers who ask this proxy
    // find the new values.
    _CurrentRequest = _RenderRequestList.empty() ? nullptr : _RenderRequestList.front();
    _RenderStatus = _CurrentRequest ? RenderStatus::RENDERING : RenderStatus::IDLE;
    if (_CurrentRequest)
        SendNotification(RenderServerNotes::START_RENDER_REQUEST, _CurrentRequest);
    else
        qWarning(EMPTY_QUEUE);
    // Sent for each start, even when the status was RENDERING before.
    SendNotification(RenderServerNotes::RENDER_STATUS_CHANGED, _RenderStatus);
}

void RenderRequestProxy::SetRenderComplete(const VO::RenderRequest& aRequest) {
    if (!aRequest)
        return qWarning(UNKNOWN_REQUEST);
    // With A and B queued, completing A leaves B and starts it; completing B leaves nothing and
    // sets IDLE. A request cancelled meanwhile is no longer in the list, and the next one still
    // starts.
    std::erase(_RenderRequestList, aRequest);
    StartNextRenderRequest();
}

void RenderRequestProxy::CancelRequest(const VO::RenderRequest& aRequest) {
    if (!aRequest)
        return qWarning("RenderRequestVO data is unkhown.");
    std::erase(_RenderRequestList, aRequest);
}

void RenderRequestProxy::CancelAllRequests() {
    if (_RenderRequestList.empty())
        qWarning(EMPTY_QUEUE);
    _RenderRequestList.clear();
}

void RenderRequestProxy::Answer(const VO::RenderRequestVO& aRequest, const QString& aAnswer) const {
    if (const auto socket = aRequest.Socket.lock(); socket && aRequest.Packet)
        socket->Acknowledge(*aRequest.Packet, aAnswer);
}

void RenderRequestProxy::Refuse(const VO::RenderRequestVO& aRequest, RenderError aError, const QString& aAnswer) const {
    SendNotification(RenderServerNotes::RENDER_ERROR, aError);
    Answer(aRequest, aAnswer.isEmpty() ? MessageOf(aError) : aAnswer);
}

} // namespace Orvex::RenderServer::Model::Proxies
