#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::Bikes::Controller::Commands::Prepare {

/// Gives each view of the scene its mediator. Their order is that in which they hear of a notification. A mediator
/// whose view is missing stays idle.
class PrepareViewCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::Bikes::Controller::Commands::Prepare
