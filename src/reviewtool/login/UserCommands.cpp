/*
 * Turns login notifications into calls on the review client, writes to the saved login, and
 * further notifications that choose the screen. The commands do not call one another: each passes
 * control on by sending a notification, so an empty field found by LogInCommand goes out as a
 * login state, which LogInStatusChangedCommand turns into a dialog. The notification's body
 * carries the data, and a missing body on USER_CHANGED or SAVE_LOGIN_DATA means that there is no
 * user.
 */
#include "reviewtool/login/UserCommands.h"

#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/interface/DialogVO.h"
#include "reviewtool/login/SavedLogin.h"
#include "reviewtool/shell/ApplicationProxy.h"
#include "reviewtool/shell/CommandLog.h"
#include "reviewtool/shell/LoginState.h"
#include "reviewtool/shell/ReviewToolNotes.h"

namespace Orvex::ReviewTool::Controller::Commands::User {

using namespace Model::Enums;
using Model::SavedLogin;
using Model::Proxies::ReviewManagementProxy;
using Model::VO::DialogVO;
using Model::VO::UserVO;
using Notes::ReviewToolNotes;

void CheckLoginStatus::Execute(const Notification& aNotification) {
    LogCommandRun("CheckLoginStatus", aNotification);
    // One command answers two notifications, so the name decides. Without the early return, saving
    // a login would also start a token check.
    if (aNotification.Name() == ReviewToolNotes::SAVE_LOGIN_DATA) {
        const auto* user = aNotification.TryBody(ReviewToolNotes::SAVE_LOGIN_DATA);
        SavedLogin::Save(user ? std::optional(*user) : std::nullopt);
        return;
    }
    Facade& facade = GetFacade();
    // The token comes through a callback, which captures the facade and not this command, so it
    // does not depend on the command still being alive.
    SavedLogin::ReadToken().Then(facade.Guard([&facade](const QString& aToken) {
        if (aToken.isEmpty())
            facade.SendNotification(ReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::INIT);
        else if (auto* client = facade.RetrieveProxy<ReviewManagementProxy>())
            client->ValidateUser(aToken);
    }));
}

void LogInCommand::Execute(const Notification& aNotification) {
    LogCommandRun("LogInCommand", aNotification);
    const UserVO& user = aNotification.Body(ReviewToolNotes::LOG_IN_USER);
    // The test for both fields comes first, because either single test would also match that case
    // and report only one field.
    if (user.email.isEmpty() && user.password.isEmpty())
        SendNotification(ReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD);
    else if (user.email.isEmpty())
        SendNotification(ReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_VALIDATION_EMPTY_EMAIL);
    else if (user.password.isEmpty())
        SendNotification(ReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_VALIDATION_EMPTY_PASSWORD);
    else
        RetrieveProxy<ReviewManagementProxy>()->SignIn(user.email, user.password);
}

void LogInStatusChangedCommand::Execute(const Notification& aNotification) {
    LogCommandRun("LogInStatusChangedCommand", aNotification);
    switch (aNotification.Body(ReviewToolNotes::LOGIN_STATUS_CHANGED)) {
    case LoginState::INIT:
    case LoginState::LOGOUT:
        SendNotification(ReviewToolNotes::SET_APPLICATION_STATE, ApplicationState::Login);
        break;
    case LoginState::LOGIN_SUCCESSFUL:
        SendNotification(ReviewToolNotes::SET_APPLICATION_STATE, ApplicationState::SessionList);
        break;
    case LoginState::LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD:
    case LoginState::LOGIN_VALIDATION_EMPTY_EMAIL:
    case LoginState::LOGIN_VALIDATION_EMPTY_PASSWORD:
        SendNotification(ReviewToolNotes::SHOW_DIALOG,
                         DialogVO::Message("ERROR", "Please enter an email and password."));
        break;
    default:
        break;
    }
}

void UserChangedCommand::Execute(const Notification& aNotification) {
    LogCommandRun("UserChangedCommand", aNotification);
    const auto* user = aNotification.TryBody(ReviewToolNotes::USER_CHANGED);
    // The proxy is only tested for presence and nothing is read from it. If it or the user is
    // missing, nothing is saved.
    if (user && RetrieveProxy<Model::Proxies::ApplicationProxy>()) {
        SendNotification(ReviewToolNotes::SAVE_LOGIN_DATA, *user);
        SendNotification(ReviewToolNotes::SET_APPLICATION_STATE, ApplicationState::SessionList);
    } else {
        SendNotification(ReviewToolNotes::SET_APPLICATION_STATE, ApplicationState::Login);
    }
}

void LogoutCommand::Execute(const Notification& aNotification) {
    LogCommandRun("LogoutCommand", aNotification);
    // The client is logged out last, after the notifications have gone out. USER_CHANGED and
    // SAVE_LOGIN_DATA are sent without a body, which UserChangedCommand and CheckLoginStatus take
    // as no user.
    SendNotification(ReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGOUT);
    SendNotification(ReviewToolNotes::USER_CHANGED);
    SendNotification(ReviewToolNotes::SAVE_LOGIN_DATA);
    RetrieveProxy<ReviewManagementProxy>()->LogOut();
}

} // namespace Orvex::ReviewTool::Controller::Commands::User
