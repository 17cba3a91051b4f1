#pragma once

#include "platform/mvc/SimpleCommand.h"

// The commands of signing in and out.
namespace Orvex::ReviewTool::Controller::Commands::User {

/// "ReviewTool.CheckLoginStatus": validates a saved token, or asks for the login screen. "ReviewTool.SaveLoginData":
/// saves the user given, or forgets the saved one.
class CheckLoginStatus : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Signs in with the e-mail and password of a UserVO, unless a field is empty.
class LogInCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Moves to the screen that a login state calls for, or explains an empty field.
class LogInStatusChangedCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Saves a signed-in user and opens the session list; without a user, the login screen.
class UserChangedCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

/// Forgets the user everywhere: on screen, in the saved login, in the secret service and in the client.
class LogoutCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) override;
};

} // namespace Orvex::ReviewTool::Controller::Commands::User
