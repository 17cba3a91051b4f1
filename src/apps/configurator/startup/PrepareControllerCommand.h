#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::Bikes::Controller::Commands::Prepare {

/// Maps the notifications to their commands. It runs first, so a command hears of a notification before any mediator.
class PrepareControllerCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::Bikes::Controller::Commands::Prepare
