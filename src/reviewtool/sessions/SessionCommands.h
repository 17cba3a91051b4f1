#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex::ReviewTool::Controller::Commands {

/// Gives a user a role on a session.
class RequestAssignUserToSessionCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Shows a failure of the review service, and lowers every busy indicator.
class ReviewManagerAPIError : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::ReviewTool::Controller::Commands
