/*
 * Declares the start-up step that makes the proxies available.
 */
#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::Bikes::Controller::Commands::Prepare {

/// Registers the proxies.
class PrepareModelCommand : public SimpleCommand {
public:
    // Needs the STARTUP notification, whose body ApplicationProxy receives.
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::Bikes::Controller::Commands::Prepare
