#pragma once

#include "reviewtool/records/Session.h"
#include "reviewtool/review/ReviewViewComponent.h"
#include "reviewtool/shell/BaseMediator.h"

namespace Orvex::ReviewTool::View::Mediators {

/// Works the review screen: steps through the items, shows their decisions and earlier feedback, and takes the
/// user's decisions, the two that need a comment through the annotation dialog.
class ReviewMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "ReviewMediator";
    static constexpr float PANEL_OFFSET = 190;

    explicit ReviewMediator(Components::ReviewViewComponent* aView) : BaseMediator(NAME, aView), _View(aView) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

    /// The user's own decision on the current item, by the rules of the user's role; empty for none.
    QString CurrentSessionItemStatus() const;

protected:
    void ShowView() override;

private:
    void RefreshItem(const Model::VO::SessionItem& aItem);
    void UpdateApprovalState();
    void RefreshList();
    void PopulateSessionListItems();
    void UpdateDecisionLabels();
    void ShowItemFeedback(const QString& aId);
    void SelectItem(const QString& aId);
    void Decide(const QString& aDecision);
    void Approve();
    /// Asks before a decision replaces another one.
    void WarnOfChange(const QString& aDecision, std::function<void()> aOnYes);
    void ConfirmFinish();
    void SendPanelOffset(bool aIsOpen);

    QPointer<Components::ReviewViewComponent> _View;
};

} // namespace Orvex::ReviewTool::View::Mediators
