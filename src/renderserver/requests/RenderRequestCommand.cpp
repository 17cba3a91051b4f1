/*
 * Routes the queue's notifications to RenderRequestProxy, which holds the state; the command keeps
 * none. A new request and a ready server both try to start the queue, but only while nothing is
 * rendering. After that the queue keeps itself going, since a RENDER_REQUEST_COMPLETE with a
 * request makes the proxy start the next one.
 */
#include "renderserver/requests/RenderRequestCommand.h"

#include "renderserver/link/WebSocketProxy.h"
#include "renderserver/requests/RenderRequestProxy.h"
#include "renderserver/shell/ApplicationState.h"
#include "renderserver/shell/RenderServerNotes.h"

namespace Orvex::RenderServer::Controller::Commands::Rendering {

using namespace Model::Proxies;
using Model::VO::RenderRequest;
using Notes::RenderServerNotes;

void RenderRequestCommand::Execute(const Notification& aNotification) {
    RenderRequestProxy& queue = *RetrieveProxy<RenderRequestProxy>();
    const QString& name = aNotification.Name();
    if (name == RenderServerNotes::ADD_RENDER_REQUEST) {
        queue.AddRequest(aNotification.Body(RenderServerNotes::ADD_RENDER_REQUEST));
        // Also reached when AddRequest has turned the request down; StartRenderQueue copes with an
        // empty list.
        if (queue.IsFree())
            queue.StartRenderQueue();
    } else if (name == RenderServerNotes::RENDER_SERVER_READY) {
        const bool isReady = aNotification.Body(RenderServerNotes::RENDER_SERVER_READY);
        if (isReady)
            SendNotification(RenderServerNotes::SET_APPLICATION_STATE, Model::Enums::ApplicationState::Ready);
        if (auto* link = RetrieveProxy<WebSocketProxy>())
            link->SendServerReadyStatus(isReady);
        // A second ready signal during a render must not start the head again.
        if (isReady && queue.IsFree())
            queue.StartRenderQueue();
    } else if (name == RenderServerNotes::CANCEL_CURRENT_RENDER_REQUEST) {
        queue.CancelRequest(queue.CurrentRequest());
    } else if (name == RenderServerNotes::CANCEL_SPECIFIC_RENDER_REQUEST) {
        const RenderRequest& request = aNotification.Body(RenderServerNotes::CANCEL_SPECIFIC_RENDER_REQUEST);
        // A note without a request means the current one.
        queue.CancelRequest(request ? request : queue.CurrentRequest());
    } else if (name == RenderServerNotes::CANCEL_ALL_RENDER_REQUESTS) {
        queue.CancelAllRequests();
    } else if (name == RenderServerNotes::RENDER_REQUEST_COMPLETE) {
        if (const RenderRequest& request = aNotification.Body(RenderServerNotes::RENDER_REQUEST_COMPLETE))
            queue.SetRenderComplete(request);
    }
}

} // namespace Orvex::RenderServer::Controller::Commands::Rendering
