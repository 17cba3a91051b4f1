#pragma once

#include "platform/mvc/SimpleCommand.h"

// The commands of the review screen.
namespace Orvex::ReviewTool::Controller::Commands {

/// Makes an item current, and shows the current item's parts and background.
class SelectSessionItemCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Turns the camera to a preset's yaw; a preset that is no number does nothing.
class RequestSetCameraPresetCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Builds the "Approved" decision on an item, without pictures.
class RequestApproveSessionItemCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Posts a decision; once it is stored, adds its annotation and announces it.
class SaveSessionItemStatusCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Closes the session on the service, and goes back to the list.
class SessionFinishCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::ReviewTool::Controller::Commands
