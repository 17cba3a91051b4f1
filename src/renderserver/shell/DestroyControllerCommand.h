#pragma once

#include "platform/mvc/SimpleCommand.h"
#include "renderserver/link/ServerProxy.h"
#include "renderserver/link/WebSocketProxy.h"
#include "renderserver/requests/RenderRequestProxy.h"

namespace Orvex::RenderServer::Controller::Commands {

/// Closes the socket first, so that no request arrives at a server that is half gone.
class DestroyControllerCommand : public SimpleCommand {
public:
    void Execute(const Notification&) override {
        GetFacade().RemoveProxy(Model::Proxies::WebSocketProxy::NAME);
        GetFacade().RemoveProxy(Model::Proxies::RenderRequestProxy::NAME);
        GetFacade().RemoveProxy(Model::Proxies::ServerProxy::NAME);
    }
};

} // namespace Orvex::RenderServer::Controller::Commands
