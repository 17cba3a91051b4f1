#pragma once

#include "reviewtool/records/Session.h"
#include "reviewtool/sessions/SessionListViewComponent.h"
#include "reviewtool/shell/BaseMediator.h"

namespace Orvex::ReviewTool::View::Mediators {

/// Fetches the sessions each time the list is entered, shows them for the user's role, and lets a manager choose an
/// approver and an approver a reviewer.
class SessionListMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "SessionListMediator";

    explicit SessionListMediator(Components::SessionListViewComponent* aView)
        : BaseMediator(NAME, aView), _View(aView) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

protected:
    void ShowView() override { CreateSessionList(); }

private:
    void CreateSessionList();
    void ShowSessions(const Model::VO::SessionList& aSessions);
    Components::SessionRow RowOf(const Model::VO::Session& aSession) const;
    /// The users of that role, in the list's order.
    std::vector<Model::VO::UserVO> UsersOf(const QString& aRole) const;
    void SelectUser(const QString& aSessionId, const QString& aRole, const QString& aTitle, const QString& aBody);

    QPointer<Components::SessionListViewComponent> _View;
    std::vector<Model::VO::UserVO> _Users;
    QString _SelectedSessionId;
};

} // namespace Orvex::ReviewTool::View::Mediators
