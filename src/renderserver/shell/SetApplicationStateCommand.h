/*
 * Turns a SET_APPLICATION_STATE notification into a call of SetState on the ApplicationProxy, and
 * must be registered for that notification alone, since it reads the body without checking the
 * name.
 */
#pragma once

#include "platform/mvc/SimpleCommand.h"
#include "renderserver/shell/ApplicationProxy.h"
#include "renderserver/shell/RenderServerNotes.h"

namespace Orvex::RenderServer::Controller::Commands {

class SetApplicationStateCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override {
        RetrieveProxy<Model::Proxies::ApplicationProxy>()->SetState(
            aNotification.Body(Notes::RenderServerNotes::SET_APPLICATION_STATE));
    }
};

} // namespace Orvex::RenderServer::Controller::Commands
