#pragma once

#include "platform/mvc/SimpleCommand.h"

// The steps of an AR session's way through the application, in the order in which they run.

namespace Orvex::Bikes::Controller::Commands {

/// Raises the activity indicator and asks for the camera; on a yes the session starts.
class StartARCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;

private:
    static void OnCameraRequested(Facade& aFacade, const Notification& aAnswer);
};

/// Always answers yes: the start button has obtained the permission.
class RequestCameraCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

class ARStartedCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

class ARFailedCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

class StopARCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

class ARStoppedCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::Bikes::Controller::Commands
