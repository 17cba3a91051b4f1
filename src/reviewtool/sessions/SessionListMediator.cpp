/*
 * Links the session list view to the review service's proxy through notifications. A refresh sets
 * the view's role and asks for sessions and users; the answers come back as notifications, which
 * rebuild the rows or replace the stored users. A click on an approver or reviewer cell opens a
 * dialog built from those users, and the choice goes out as an assignment request. Once the
 * assignment is reported, the refresh starts again, so the rows show what the service holds.
 */
#include "reviewtool/sessions/SessionListMediator.h"

#include "baselib/logging/DebugLogger.h"
#include "core/notes/OrvexBikesNotes.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/interface/DialogVO.h"
#include "reviewtool/records/AssignUserParams.h"
#include "reviewtool/records/FormatUtils.h"
#include "reviewtool/records/SessionStatus.h"

namespace Orvex::ReviewTool::View::Mediators {

using namespace Model::VO;
using Bikes::Controller::Notes::OrvexBikesNotes;
using Vosk::StageLib::Utilities::Logging::DebugLogger;
namespace UserRole = Model::Enums::UserRole;

void SessionListMediator::OnRegister() {
    ViewState = ApplicationState::SessionList;
    if (!_View)
        return;
    // The list stays hidden until ShowSessions has rows to show.
    _View->Object()->SetActive(false);
    _View->OnItemSelected.Add(this,
                              [this](const QString& aId) { SendNotification(Notes::REQUEST_SELECT_SESSION, aId); });
    _View->OnSelectApprover.Add(this, [this](const QString& aId) {
        SelectUser(aId, UserRole::APPROVER, "Select approver", "Please select an approver for this session item:");
    });
    _View->OnSelectReviewer.Add(this, [this](const QString& aId) {
        SelectUser(aId, UserRole::REVIEWER, "Select reviewer", "Please select a reviewer for this session item:");
    });
}

// A notification is delivered only if it is listed here, so a new branch in HandleNotification
// needs its name added too.
QStringList SessionListMediator::ListNotificationInterests() const {
    return BaseMediator::ListNotificationInterests()
           << Notes::USER_LIST_CHANGED << Notes::SESSION_LIST_CHANGED << Notes::SESSION_USER_ASSIGNED;
}

void SessionListMediator::HandleNotification(const Notification& aNotification) {
    BaseMediator::HandleNotification(aNotification);
    const QString& name = aNotification.Name();
    if (name == Notes::USER_LIST_CHANGED) {
        _Users = aNotification.Body(Notes::USER_LIST_CHANGED);
        DebugLogger::Log("User list updated");
    } else if (name == Notes::SESSION_LIST_CHANGED) {
        ShowSessions(aNotification.Body(Notes::SESSION_LIST_CHANGED));
    } else if (name == Notes::SESSION_USER_ASSIGNED) {
        // The assignment's body is not used: the whole list is requested again instead of one row
        // being changed.
        CreateSessionList();
    }
}

void SessionListMediator::CreateSessionList() {
    auto* client = TheReviewManagementProxy();
    if (!_View || !client)
        return;
    SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, QString(NAME));
    // The first match wins, from the widest role down: a user who is both manager and reviewer
    // gets the manager's view. Admins are folded into MANAGER and artists into REVIEWER, so RowOf
    // need not test for them. The role has to be set before the sessions are requested, because
    // RowOf reads it for each row. With no match the view keeps the role it had.
    if (const auto& user = client->GetUser()) {
        if (user->HasRole(UserRole::ADMIN) || user->HasRole(UserRole::MANAGER))
            _View->SetCurrentUserRole(UserRole::MANAGER);
        else if (user->HasRole(UserRole::APPROVER))
            _View->SetCurrentUserRole(UserRole::APPROVER);
        else if (user->HasRole(UserRole::REVIEWER) || user->HasRole(UserRole::ARTIST))
            _View->SetCurrentUserRole(UserRole::REVIEWER);
        else
            qWarning("No Relevant user role found for session list");
    }
    client->GetSessions();
    client->GetUsers();
}

void SessionListMediator::ShowSessions(const SessionList& aSessions) {
    // Comes before the view check, so that the indicator raised by CreateSessionList is lowered
    // even without a view.
    SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString(NAME));
    if (!_View)
        return;
    // The old rows go first; otherwise each refresh would add the sessions to them once more.
    _View->Dispose();
    for (const SessionPtr& session : aSessions)
        _View->AddItem(RowOf(*session));
    _View->Show();
}

Components::SessionRow SessionListMediator::RowOf(const Session& aSession) const {
    const QString& role = _View->CurrentUserRole();
    const bool isManager = role == UserRole::MANAGER;
    // The values are matched by position, so their order has to follow SessionRow. Managers get
    // the raw status, others a translated one. With 3 of 8 items reviewed the count reads "3/8".
    // The last two values are permissions by role: the first is true for managers, the second for
    // an approver while the session has no reviewer.
    return {aSession._id,
            isManager ? aSession.status : TheReviewManagementProxy()->TranslateSessionStatus(aSession.status),
            aSession.title,
            aSession.description,
            Utils::FormatUtils::DateToString(aSession.updatedAt),
            aSession.creator.fullName,
            aSession.artist.fullName,
            aSession.approver.fullName,
            aSession.reviewer.fullName,
            QString("%1/%2").arg(aSession.GetReviewedItemCount()).arg(aSession.GetTotalSessionItems()),
            isManager,
            role == UserRole::APPROVER && aSession.reviewer.fullName.isEmpty()};
}

// Keeps the order of _Users and returns copies, so a later update of the user list does not alter
// the result. Empty until the users have arrived.
std::vector<UserVO> SessionListMediator::UsersOf(const QString& aRole) const {
    std::vector<UserVO> users;
    std::ranges::copy_if(_Users, std::back_inserter(users), [&](const UserVO& aUser) { return aUser.HasRole(aRole); });
    return users;
}

void SessionListMediator::SelectUser(const QString& aSessionId, const QString& aRole, const QString& aTitle,
                                     const QString& aBody) {
    _SelectedSessionId = aSessionId;
    const std::vector<UserVO> users = UsersOf(aRole);
    if (users.empty()) {
        SendNotification(Notes::SHOW_DIALOG, DialogVO::Message(aTitle, "There is nobody to choose yet."));
        return;
    }
    DialogVO dialog{aTitle, aBody, true, {}, true, "OK", {}, true, "Cancel", {}};
    // The options follow the order of users, so the index chosen in the dialog is also the index
    // into that vector.
    for (const UserVO& user : users)
        dialog.DropDownOptions << user.fullName;
    Facade& facade = GetFacade();
    // The callback runs after this method has returned, so it holds its own copies of the users,
    // role and session id. A new user list or another selection in the meantime cannot shift what
    // the index means.
    dialog.Btn1Callback = facade.Guard([&facade, users, aRole, sessionId = aSessionId](int aIndex) {
        // With three users the indices 0 to 2 pass; -1 or 3 ends here, before any indicator is
        // raised.
        if (aIndex < 0 || aIndex >= static_cast<int>(users.size()))
            return;
        facade.SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, QString(NAME));
        facade.SendNotification(Notes::REQUEST_ASSIGN_USER_TO_SESSION,
                                AssignUserParams{sessionId, aRole, users[aIndex]});
    });
    SendNotification(Notes::SHOW_DIALOG, dialog);
}

} // namespace Orvex::ReviewTool::View::Mediators
