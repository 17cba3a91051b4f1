/*
 * Connects the top menu's view to the application's notifications. Clicks come in through the
 * view's events and go out as a state change, a session reload or a question dialog. In the other
 * direction, login, user and state notifications decide which entries and which name the menu
 * shows. Handlers return early when the view is gone.
 */
#include "reviewtool/interface/TopMenuMediator.h"

#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/interface/DialogVO.h"
#include "reviewtool/shell/LoginState.h"

#include <QCoreApplication>

namespace Orvex::ReviewTool::View::Mediators {

using Model::Enums::LoginState;
using Model::VO::DialogVO;

void TopMenuMediator::OnRegister() {
    if (!_View)
        return;
    _View->Object()->SetActive(true);
    // The menu stays hidden until the first state change, when HandleStateChanged calls Show.
    _View->Object()->SetActive(false);
    _View->OnSessionListClick.Add(this, &TopMenuMediator::HandleSessionListClick);
    _View->OnLogoutClick.Add(this, &TopMenuMediator::HandleLogoutClick);
    _View->OnExitClick.Add(this, &TopMenuMediator::HandleExitClick);
}

QStringList TopMenuMediator::ListNotificationInterests() const {
    // The base's interests are kept because HandleNotification passes each notification to the
    // base first.
    return BaseMediator::ListNotificationInterests() << Notes::LOGIN_STATUS_CHANGED << Notes::USER_CHANGED;
}

void TopMenuMediator::HandleNotification(const Notification& aNotification) {
    BaseMediator::HandleNotification(aNotification);
    if (!_View)
        return;
    if (aNotification.Name() == Notes::LOGIN_STATUS_CHANGED) {
        const auto state = aNotification.Body(Notes::LOGIN_STATUS_CHANGED);
        // Other login states leave the entries as they are.
        if (state == LoginState::LOGOUT || state == LoginState::LOGIN_SUCCESSFUL)
            ShowSignedInEntries(state == LoginState::LOGIN_SUCCESSFUL);
    } else if (aNotification.Name() == Notes::USER_CHANGED) {
        // A notification without a user empties the label, so the last user's name does not
        // linger.
        const auto* user = aNotification.TryBody(Notes::USER_CHANGED);
        _View->UserNameLabel->SetText(user ? user->fullName : QString());
    }
}

void TopMenuMediator::HandleStateChanged(ApplicationState aState) {
    if (!_View)
        return;
    // The entries are also set by the login status, so whichever notification comes last decides
    // whether they show.
    ShowSignedInEntries(aState != ApplicationState::Login);
    _View->UserNameLabel->SetActive(aState != ApplicationState::Login);
    _View->Show();
}

void TopMenuMediator::ShowSignedInEntries(bool aShown) const {
    _View->SessionListButton->SetActive(aShown);
    _View->LogoutButton->SetActive(aShown);
}

void TopMenuMediator::HandleSessionListClick() {
    // On the session list already, a click fetches the sessions again instead of asking for the
    // state that is current.
    if (CurrentState() == ApplicationState::SessionList)
        TheReviewManagementProxy()->GetSessions();
    else
        SendNotification(Notes::SET_APPLICATION_STATE, ApplicationState::SessionList);
}

void TopMenuMediator::HandleLogoutClick() {
    Facade& facade = GetFacade();
    SendNotification(Notes::SHOW_DIALOG,
                     DialogVO::Question("Logout", "Are you sure you want to log out?", facade.Guard([&facade](int) {
                         facade.SendNotification(Notes::LOG_OUT_USER);
                     })));
}

void TopMenuMediator::HandleExitClick() {
    SendNotification(Notes::SHOW_DIALOG,
                     DialogVO::Question("Exit Application", "Are you sure you want to exit the application?",
                                        [](int) { QCoreApplication::quit(); }));
}

} // namespace Orvex::ReviewTool::View::Mediators
