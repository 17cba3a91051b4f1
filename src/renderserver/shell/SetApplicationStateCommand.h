#pragma once

#include "platform/mvc/SimpleCommand.h"
#include "renderserver/shell/ApplicationProxy.h"

namespace Orvex::RenderServer::Controller::Commands {

class SetApplicationStateCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override {
        RetrieveProxy<Model::Proxies::ApplicationProxy>()->SetState(
            aNotification.Body<Model::Enums::ApplicationState>());
    }
};

} // namespace Orvex::RenderServer::Controller::Commands
