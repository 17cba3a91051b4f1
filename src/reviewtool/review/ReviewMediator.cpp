/*
 * Connects the review view to the proxies: the view's events become notifications or lookups, and
 * notifications about items, statuses and annotations become calls on the view. Session, current
 * item, user and annotations are read from the proxies whenever they are needed, so the mediator
 * has no copies to keep in step. A decision goes through Decide or Approve, which compare it with
 * the user's earlier one and ask before replacing it. The refreshing methods return early unless
 * Review is the current state, and ShowView fills the screen when it opens.
 */
#include "reviewtool/review/ReviewMediator.h"

#include "baselib/logging/DebugLogger.h"
#include "core/notes/OrvexBikesNotes.h"
#include "reviewtool/annotations/AnnotationsProxy.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/interface/DialogVO.h"
#include "reviewtool/records/FormatUtils.h"
#include "reviewtool/records/SessionStatus.h"

namespace Orvex::ReviewTool::View::Mediators {

using namespace Model::VO;
using namespace Model::Enums;
using Bikes::Controller::Notes::OrvexBikesNotes;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

void ReviewMediator::OnRegister() {
    ViewState = ApplicationState::Review;
    if (!_View)
        return;
    _View->Object()->SetActive(false);
    // The arrows send the same request as a click on a list entry, so a selection takes one path
    // whichever control starts it.
    _View->OnPrevItem.Add(this, [this] {
        SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, TheReviewManagementProxy()->GetPreviousSessionItem());
    });
    _View->OnNextItem.Add(this, [this] {
        SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, TheReviewManagementProxy()->GetNextSessionItem());
    });
    // Rejecting and approving with changes share Decide because both lead to the annotations
    // dialog; a plain approval is sent without it.
    _View->OnReject.Add(this, [this] { Decide(SessionItemStatus::REJECTED); });
    _View->OnApproveChanges.Add(this, [this] { Decide(SessionItemStatus::APPROVED_W_CHANGES); });
    _View->OnApprove.Add(this, &ReviewMediator::Approve);
    _View->OnFinish.Add(this, &ReviewMediator::ConfirmFinish);
    _View->OnChangeCamera.Add(
        this, [this](const QString& aPreset) { SendNotification(Notes::REQUEST_SET_CAMERA_PRESET, aPreset); });
    _View->OnReviewItemClicked.Add(this, &ReviewMediator::SelectItem);
    _View->OnViewFeedbackClicked.Add(this, &ReviewMediator::ShowItemFeedback);
    _View->OnMenuOpen.Add(this, [this] { SendPanelOffset(true); });
    _View->OnMenuClose.Add(this, [this] { SendPanelOffset(false); });
}

QStringList ReviewMediator::ListNotificationInterests() const {
    // The base class's interests have to stay in the list, because HandleNotification passes
    // notifications on to the base class too.
    return BaseMediator::ListNotificationInterests()
           << Notes::SELECTED_SESSION_ITEM_CHANGED << Notes::SELECTED_SESSION_ITEM_UPDATED
           << Notes::SELECTED_SESSION_STATUS_CHANGED << Notes::ANNOTATION_LIST_UPDATED;
}

void ReviewMediator::HandleNotification(const Notification& aNotification) {
    BaseMediator::HandleNotification(aNotification);
    // _View is a QPointer and becomes null when the view is destroyed, so this check has to come
    // before any use of it.
    if (!_View)
        return;
    const QString& name = aNotification.Name();
    if (name == Notes::SELECTED_SESSION_ITEM_CHANGED || name == Notes::SELECTED_SESSION_ITEM_UPDATED) {
        // The body is read with the key of the notification that arrived, so the two names need
        // telling apart although both end in RefreshItem.
        const bool isChange = name == Notes::SELECTED_SESSION_ITEM_CHANGED;
        if (const SessionItemPtr& item = aNotification.Body(isChange ? Notes::SELECTED_SESSION_ITEM_CHANGED
                                                                     : Notes::SELECTED_SESSION_ITEM_UPDATED))
            RefreshItem(*item);
    } else if (name == Notes::SELECTED_SESSION_STATUS_CHANGED) {
        DebugLogger::Log("OnSelectedStatusChanged: " + aNotification.Body(Notes::SELECTED_SESSION_STATUS_CHANGED));
        // The status text is only logged; whether the buttons are active is asked of the proxy
        // again.
        UpdateApprovalState();
    } else if (name == Notes::ANNOTATION_LIST_UPDATED) {
        RefreshList();
    }
}

// Fills the whole screen, because refreshes that came in while another state was current were
// dropped. CurrentState must already be Review here, or PopulateSessionListItems and
// UpdateApprovalState return without doing anything.
void ReviewMediator::ShowView() {
    if (!_View)
        return;
    _View->Show();
    PopulateSessionListItems();
    SendPanelOffset(_View->MenuOpen());
    _View->SetFinishButtonActive(TheReviewManagementProxy()->GetCurrentSessionFinished());
    UpdateApprovalState();
}

// An open menu gives the scene image a horizontal offset of 190, a closed one gives 0. ShowView
// sends it as well, so the offset fits the menu before its first toggle.
void ReviewMediator::SendPanelOffset(bool aIsOpen) {
    SendNotification(Notes::APPLY_SCENE_IMAGE_OFFSET, Vector2(aIsOpen ? PANEL_OFFSET : 0, 0));
}

void ReviewMediator::RefreshItem(const SessionItem& aItem) {
    if (CurrentState() != ApplicationState::Review)
        return;
    _View->SetCurrentReviewItemTitle(aItem.title);
    _View->SetFeedbackViewItemTitle(aItem.title);
    _View->SetFeedbackViewStatusIcon(aItem.GetSessionItemStatus(true));
    _View->SetActiveReviewItemButton(aItem._id);
    UpdateDecisionLabels();
    UpdateApprovalState();
}

void ReviewMediator::UpdateApprovalState() {
    if (CurrentState() != ApplicationState::Review)
        return;
    const bool canReview = TheReviewManagementProxy()->CanUserReview();
    DebugLogger::Log("UpdateApprovalState: Can user review: " + QString(canReview ? "True" : "False"));
    _View->SetReviewButtonsActive(canReview);
}

// New annotations can change the counts and status pictures, so the entries are rebuilt and the
// feedback panel, filled from the earlier annotations, is closed. The hide notification carries
// the same NAME with which Approve showed the indicator.
void ReviewMediator::RefreshList() {
    if (CurrentState() != ApplicationState::Review)
        return;
    PopulateSessionListItems();
    _View->SetFinishButtonActive(TheReviewManagementProxy()->GetCurrentSessionFinished());
    _View->HideFeedback();
    SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString(NAME));
}

void ReviewMediator::PopulateSessionListItems() {
    if (CurrentState() != ApplicationState::Review)
        return;
    // Clearing comes before the session check: without a session the list ends up empty, and
    // repeated calls do not double the entries.
    _View->ClearReviewItems();
    const auto* client = TheReviewManagementProxy();
    const SessionPtr& session = client->CurrentSession();
    if (!session)
        return;
    for (const SessionItemPtr& item : session->sessionItems)
        _View->AddReviewItem(
            item->_id, item->title,
            static_cast<int>(TheAnnotationsProxy()->GetAnnotationsBySessionItemID(item->_id, true).size()),
            item->GetSessionItemStatus(true));
    // The entries are new and none is marked yet, so the mark that RefreshItem may have set on the
    // old ones has to be set again.
    if (const SessionItemPtr& current = client->CurrentSessionItem())
        _View->SetActiveReviewItemButton(current->_id);
}

// All three buttons are set on each call, so a mark left by the previous item goes away in the
// same pass. Without a current item the comparison runs on an empty decision.
void ReviewMediator::UpdateDecisionLabels() {
    const SessionItemPtr& item = TheReviewManagementProxy()->CurrentSessionItem();
    const QString decision = item ? item->GetSessionItemStatus(true) : QString();
    _View->UpdateApprovedButton(decision == SessionItemStatus::APPROVED);
    _View->UpdateRejectedButtonLabel(decision == SessionItemStatus::REJECTED);
    _View->UpdateApprovedWithChangesButtonLabel(decision == SessionItemStatus::APPROVED_W_CHANGES);
}

// The first matching role decides, so the order of the tests matters: a user who is both manager
// and reviewer is judged by the manager's rule. Managers and admins are held to the internal
// check, approvers to the external one, and a user with none of the named roles to the general
// one. A status that fails its check counts as no decision and gives an empty string.
QString ReviewMediator::CurrentSessionItemStatus() const {
    const auto* client = TheReviewManagementProxy();
    const SessionItemPtr& item = client->CurrentSessionItem();
    const auto& user = client->GetUser();
    if (!item || !user)
        return {};
    const QString latest = item->GetSessionItemStatus(false);
    if (user->HasRole(UserRole::MANAGER) || user->HasRole(UserRole::ADMIN))
        return SessionStatus::SessionItemIsReviewedInternal(latest) ? SessionStatus::GetReviewStatus(latest)
                                                                    : QString();
    if (user->HasRole(UserRole::APPROVER))
        return SessionStatus::SessionItemIsReviewedExternal(latest) ? SessionStatus::GetReviewStatus(latest)
                                                                    : QString();
    if (user->HasRole(UserRole::REVIEWER)) {
        // Here the item is asked for the status by the reviewer role, not for its overall latest
        // one, so the two can give different results for the same item.
        const QString own = item->GetSessionItemStatusByUserRole(UserRole::REVIEWER, false);
        return SessionStatus::SessionItemIsReviewedExternal(own) ? SessionStatus::GetReviewStatus(own) : QString();
    }
    return SessionStatus::SessionItemIsReviewed(latest) ? SessionStatus::GetReviewStatus(latest) : QString();
}

// Opens the annotations dialog for a decision. With REJECTED chosen and REJECTED already given,
// the dialog opens at once, so that more feedback can be added; with APPROVED given before,
// WarnOfChange asks first. CurrentStatus is set before either happens, and a refusal clears it
// again.
void ReviewMediator::Decide(const QString& aDecision) {
    TheAnnotationsProxy()->CurrentStatus = aDecision;
    const QString existing = CurrentSessionItemStatus();
    Facade& facade = GetFacade();
    // The callback may run long after this method has returned. It therefore holds the facade
    // instead of the mediator, and looks up the proxy and the current item when it runs.
    const auto open = facade.Guard([&facade] {
        auto* client = facade.RetrieveProxy<Model::Proxies::ReviewManagementProxy>();
        facade.SendNotification(Notes::SHOW_ANNOTATIONS_DIALOG, client->CurrentSessionItem());
    });
    if (existing.isEmpty() || existing == aDecision)
        open();
    else
        WarnOfChange(aDecision, open);
}

void ReviewMediator::Approve() {
    const QString existing = CurrentSessionItemStatus();
    // Approving twice would add nothing, so it ends here, while Decide lets a repeated decision
    // through.
    if (existing == SessionItemStatus::APPROVED)
        return;
    Facade& facade = GetFacade();
    const auto approve = facade.Guard([&facade] {
        auto* client = facade.RetrieveProxy<Model::Proxies::ReviewManagementProxy>();
        facade.SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, QString(NAME));
        facade.SendNotification(Notes::REQUEST_APPROVE_SESSION_ITEM, client->CurrentSessionItem());
    });
    // With no earlier decision there is nothing to confirm: the request goes out at once and
    // CurrentStatus is left alone.
    if (existing.isEmpty())
        return approve();
    TheAnnotationsProxy()->CurrentStatus = SessionItemStatus::APPROVED;
    WarnOfChange(SessionItemStatus::APPROVED, approve);
}

void ReviewMediator::WarnOfChange(const QString& aDecision, std::function<void()> aOnYes) {
    const SessionItemPtr& item = TheReviewManagementProxy()->CurrentSessionItem();
    const QString current = item ? item->GetSessionItemStatus(true).toUpper() : QString();
    const QString body = QStringList{"Current decision is:", "<b><i>" + current.toLower() + "</i></b>.",
                                     "Do you want to change to:", "<b><i>" + aDecision.toLower() + "</i></b>?"}
                             .join("\n");
    Facade& facade = GetFacade();
    DialogVO dialog = DialogVO::Question(
        "CHANGE TO OTHER DECISION", body, [aOnYes = std::move(aOnYes)](int) { aOnYes(); }, facade.Guard([&facade](int) {
            // Takes back the CurrentStatus that Decide or Approve set before asking, so a refused
            // choice does not linger.
            facade.RetrieveProxy<Model::Proxies::AnnotationsProxy>()->CurrentStatus.clear();
        }));
    // The body holds bold and italic markup around both decisions, which depends on this flag.
    dialog.BodyIsRichText = true;
    SendNotification(Notes::SHOW_DIALOG, dialog);
}

void ReviewMediator::ConfirmFinish() {
    Facade& facade = GetFacade();
    SendNotification(Notes::SHOW_DIALOG,
                     DialogVO::Question(
                         "CLOSE SESSION", "Are you sure you want to close this session?", facade.Guard([&facade](int) {
                             // The session is read when the user confirms, not when the question
                             // is put.
                             auto* client = facade.RetrieveProxy<Model::Proxies::ReviewManagementProxy>();
                             facade.SendNotification(Notes::REQUEST_SESSION_FINISH, client->CurrentSession());
                         })));
}

// An unknown id or a missing session still sends the request, with a null item, which
// SelectSessionItemCommand ignores.
void ReviewMediator::SelectItem(const QString& aId) {
    const SessionPtr& session = TheReviewManagementProxy()->CurrentSession();
    SessionItemPtr found;
    if (session)
        for (const SessionItemPtr& item : session->sessionItems)
            if (item->_id == aId) {
                found = item;
                break;
            }
    SendNotification(Notes::REQUEST_SELECT_SESSION_ITEM, found);
}

// The feedback icon may belong to an entry other than the current item, so the item is looked up
// by its id and the selection stays as it is.
void ReviewMediator::ShowItemFeedback(const QString& aId) {
    _View->ClearFeedbackItems();
    const SessionItemPtr item = TheReviewManagementProxy()->GetSessionItemById(aId);
    if (item) {
        _View->SetFeedbackViewItemTitle(item->title);
        _View->SetFeedbackViewStatusIcon(item->GetSessionItemStatus(true));
    }
    const auto annotations = TheAnnotationsProxy()->GetAnnotationsBySessionItemID(aId, true);
    const int count = static_cast<int>(annotations.size());
    for (int i = 0; i < count; ++i) {
        const AnnotationVO& annotation = *annotations[i];
        // Numbers count from one: three annotations read 1/3, 2/3 and 3/3.
        _View->AddFeedbackItem(annotation.sessionItemStatus, QString("%1/%2").arg(i + 1).arg(count), annotation.user,
                               Utils::FormatUtils::DateToString(annotation.date), annotation.comments,
                               annotation.annotatedImageUrl, annotation.referenceImageUrl);
    }
    UpdateDecisionLabels();
    // Comes after the loop because it starts the loading of pictures, which works on a copy of the
    // entries and would miss any added after that copy.
    _View->ShowFeedback();
}

} // namespace Orvex::ReviewTool::View::Mediators
