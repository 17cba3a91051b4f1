/*
 * Logs a render error by its name and sends its message to the service over the link. This is a
 * general error message; the acknowledgement of the single request is separate and comes from
 * RenderRequestProxy::Refuse.
 */
#pragma once

#include "platform/mvc/SimpleCommand.h"
#include "renderserver/link/WebSocketProxy.h"
#include "renderserver/requests/RenderError.h"
#include "renderserver/shell/RenderServerNotes.h"

namespace Orvex::RenderServer::Controller::Commands::Rendering {

/// Tells the service of a render error.
class RenderRequestErrorCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override {
        const auto error = aNotification.Body(Notes::RenderServerNotes::RENDER_ERROR);
        qWarning().noquote() << "ServerProxy -> RenderRequest Error: " + NameOf(error);
        RetrieveProxy<Model::Proxies::WebSocketProxy>()->SendErrorMessage(MessageOf(error));
    }
};

} // namespace Orvex::RenderServer::Controller::Commands::Rendering
