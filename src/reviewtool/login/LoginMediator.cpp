/*
 * Passes the form's e-mail and password on as a login notification, and claims the login state as
 * the one its view belongs to.
 */
#include "reviewtool/login/LoginMediator.h"

#include "reviewtool/records/UserVO.h"

namespace Orvex::ReviewTool::View::Mediators {

void LoginMediator::OnRegister() {
    ViewState = ApplicationState::Login;
    if (!_View)
        return;
    _View->Object()->SetActive(false);
    _View->OnLoginClick.Add(this, &LoginMediator::HandleLoginClick);
}

void LoginMediator::HandleLoginClick(const QString& aEmail, const QString& aPassword) {
    // Filled before the input is cleared, so the notification still carries the password.
    const Model::VO::UserVO user{.email = aEmail, .password = aPassword};
    _View->ClearPassword();
    SendNotification(Notes::LOG_IN_USER, user);
}

} // namespace Orvex::ReviewTool::View::Mediators
