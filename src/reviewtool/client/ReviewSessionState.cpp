/*
 * Holds the open session, its current item and a cached copy of the session's status, and tells
 * the screens of changes by notification. The setters ignore null and unchanged values, while the
 * updates swap in a fresh record only when its id matches the one held. UpdateSessionStatus
 * refreshes the cached status after the session has been replaced, and CanUserReview decides from
 * that cache. The later methods turn stored statuses into the words for the user's role, turn
 * decisions into stored statuses, and build annotations from statuses.
 */
#include "baselib/logging/DebugLogger.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/records/FormatUtils.h"
#include "reviewtool/records/SessionStatus.h"
#include "reviewtool/shell/ReviewToolNotes.h"

#include <QUuid>

// What the open session is, and the words of its statuses for the signed-in user's role.
namespace Orvex::ReviewTool::Model::Proxies {

using namespace VO;
using namespace Enums;
using Controller::Notes::ReviewToolNotes;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

void ReviewManagementProxy::SetCurrentSessions(SessionList aSessions) {
    if (aSessions == _CurrentSessions)
        return;
    _CurrentSessions = std::move(aSessions);
    SendNotification(ReviewToolNotes::SESSION_LIST_CHANGED, _CurrentSessions);
}

// Null is ignored here, so a session is closed through ClearCurrentSession instead. The current
// item is not touched, and the status notification follows the selection, when listeners can
// already read the new session.
void ReviewManagementProxy::SetCurrentSession(SessionPtr aSession) {
    if (!aSession || aSession == _CurrentSession)
        return;
    _CurrentSession = std::move(aSession);
    SendNotification(ReviewToolNotes::SELECTED_SESSION_CHANGED, _CurrentSession);
    UpdateSessionStatus();
}

void ReviewManagementProxy::SetCurrentSessionItem(SessionItemPtr aItem) {
    if (!aItem || aItem == _CurrentSessionItem)
        return;
    _CurrentSessionItem = std::move(aItem);
    SendNotification(ReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED, _CurrentSessionItem);
}

void ReviewManagementProxy::ClearCurrentSession() {
    _CurrentSession.reset();
    _CurrentSessionItem.reset();
}

std::optional<QString> ReviewManagementProxy::CurrentSessionStatus() const {
    return _CurrentSession ? std::optional(_CurrentSession->status) : std::nullopt;
}

// With no session, each call empties the cache and sends an empty text. With one, only a status
// that differs from the cache is sent, so repeated calls are quiet.
void ReviewManagementProxy::UpdateSessionStatus() {
    if (!_CurrentSession) {
        _CurrentSessionStatus.reset();
        SendNotification(ReviewToolNotes::SELECTED_SESSION_STATUS_CHANGED, QString());
    } else if (_CurrentSessionStatus != _CurrentSession->status) {
        _CurrentSessionStatus = _CurrentSession->status;
        SendNotification(ReviewToolNotes::SELECTED_SESSION_STATUS_CHANGED, *_CurrentSessionStatus);
    }
}

// Copies the record into a new Session, so whoever still holds the former pointer keeps the former
// data. A record of another session is dropped.
void ReviewManagementProxy::UpdateCurrentSession(const SessionVO& aSession) {
    if (!_CurrentSession || aSession._id != _CurrentSession->_id)
        return;
    _CurrentSession = std::make_shared<Session>(aSession);
    SendNotification(ReviewToolNotes::SELECTED_SESSION_UPDATED, _CurrentSession);
    // The current item still belongs to the replaced session. Offering each new item lets the one
    // with the same id take its place; if none matches, the former item stays current.
    for (const SessionItemPtr& item : _CurrentSession->sessionItems)
        UpdateCurrentSessionItem(item);
    // Comes last, so that listeners to the status find the session and its item already renewed.
    UpdateSessionStatus();
}

// Compares ids, where SetCurrentSessionItem compares pointers, because a refreshed item is a new
// object with the same id.
void ReviewManagementProxy::UpdateCurrentSessionItem(SessionItemPtr aSessionItem) {
    if (!_CurrentSessionItem || !aSessionItem || aSessionItem->_id != _CurrentSessionItem->_id)
        return;
    _CurrentSessionItem = std::move(aSessionItem);
    SendNotification(ReviewToolNotes::SELECTED_SESSION_ITEM_UPDATED, _CurrentSessionItem);
}

// Gives null while no item is current, even if the open session has an item with this id.
SessionItemPtr ReviewManagementProxy::GetSessionItemById(const QString& aId) const {
    if (!_CurrentSession || !_CurrentSessionItem)
        return nullptr;
    const auto& items = _CurrentSession->sessionItems;
    const auto found = std::ranges::find(items, aId, &SessionItem::_id);
    return found == items.end() ? nullptr : *found;
}

// Gives 0 when no session or item is held, and -1 when the current item's id is not in the
// session. The previous and next lookups build on both values.
int ReviewManagementProxy::GetCurrentSessionItemIndex() const {
    if (!_CurrentSession || !_CurrentSessionItem)
        return 0;
    const auto& items = _CurrentSession->sessionItems;
    const auto found = std::ranges::find(items, _CurrentSessionItem->_id, &SessionItem::_id);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int ReviewManagementProxy::GetCurrentSessionTotalItems() const {
    return _CurrentSession && _CurrentSessionItem ? static_cast<int>(_CurrentSession->sessionItems.size()) : 0;
}

SessionItemPtr ReviewManagementProxy::GetCurrentSessionItemByIndex(int aIndex) const {
    if (!_CurrentSession)
        return nullptr;
    const int count = static_cast<int>(_CurrentSession->sessionItems.size());
    DebugLogger::Log("{0} :: {1}", aIndex, count);
    // Out-of-range indexes are expected: GetPreviousSessionItem passes -1 when there are no items
    // to count.
    return aIndex >= 0 && aIndex < count ? _CurrentSession->sessionItems[aIndex] : nullptr;
}

// Wraps from the first item to the last: with 5 items, index 0 becomes -1 and then 4. With no
// current item the total counts as 0, so the result is null.
SessionItemPtr ReviewManagementProxy::GetPreviousSessionItem() const {
    const int index = GetCurrentSessionItemIndex() - 1;
    return GetCurrentSessionItemByIndex(index < 0 ? GetCurrentSessionTotalItems() - 1 : index);
}

// Wraps from the last item to the first: with 5 items, index 4 becomes 5 and then 0. With a
// session but no current item, the total of 0 also leads to index 0, the session's first item.
SessionItemPtr ReviewManagementProxy::GetNextSessionItem() const {
    const int index = GetCurrentSessionItemIndex() + 1;
    return GetCurrentSessionItemByIndex(index >= GetCurrentSessionTotalItems() ? 0 : index);
}

// Points into the current item and is not the caller's to delete. Don't keep it across a change of
// the current item, which may free the data.
const SessionItemDataVO* ReviewManagementProxy::GetCurrentSessionItemData() const {
    return _CurrentSessionItem ? &_CurrentSessionItem->data : nullptr;
}

bool ReviewManagementProxy::GetCurrentSessionFinished() const {
    // A session without items is not finished; all_of alone would call it so, being true for an
    // empty list.
    return _CurrentSession && !_CurrentSession->sessionItems.empty() &&
           std::ranges::all_of(_CurrentSession->sessionItems, [](const SessionItemPtr& aItem) {
               return SessionStatus::SessionItemIsReviewed(aItem->GetSessionItemStatus(false));
           });
}

QString ReviewManagementProxy::GetUserRole() const {
    return _User ? _User->FirstRole() : QString();
}

bool ReviewManagementProxy::IsUserExternal() const {
    const QString role = GetUserRole();
    return role == UserRole::REVIEWER || role == UserRole::APPROVER;
}

bool ReviewManagementProxy::CanUserReview() const {
    // The user is checked first because a missing user has an empty role, which the next test
    // would take for an internal one.
    if (!_User || !_CurrentSessionStatus)
        return false;
    if (!IsUserExternal())
        return true;
    const QString& status = *_CurrentSessionStatus;
    if (GetUserRole() == UserRole::APPROVER)
        return QStringList{SessionStatus::EXTERNAL_REVIEW_APPROVED, SessionStatus::EXTERNAL_REVIEW_APPROVED_W_CHANGES,
                           SessionStatus::EXTERNAL_REVIEW_REJECTED, SessionStatus::EXTERNAL_APPROVAL_IN_PROGRESS}
            .contains(status);
    return QStringList{SessionStatus::EXTERNAL_REVIEW_IN_PROGRESS, SessionStatus::EXTERNAL_READY_FOR_REVIEW,
                       SessionStatus::INTERNAL_APPROVED}
        .contains(status);
}

// An external user sees INTERNAL_APPROVED as NEW, since their own review has yet to begin, and
// other internally reviewed statuses unchanged. In the remaining cases a reviewed status is
// reduced by GetReviewStatus and the rest pass through.
QString ReviewManagementProxy::TranslateSessionStatus(const QString& aSessionStatus) const {
    const bool isExternal = IsUserExternal();
    if (isExternal && aSessionStatus == SessionStatus::INTERNAL_APPROVED)
        return SessionItemStatus::NEW;
    if (isExternal && SessionStatus::SessionItemIsReviewedInternal(aSessionStatus))
        return aSessionStatus;
    return SessionStatus::SessionItemIsReviewed(aSessionStatus) ? SessionStatus::GetReviewStatus(aSessionStatus)
                                                                : aSessionStatus;
}

QString ReviewManagementProxy::TranslateSessionItemStatus(const QString& aDecision) const {
    // The columns are the statuses stored for an internal user, an approver and a reviewer, in
    // that order; the indexes below rely on it.
    static const std::map<QString, std::array<const char*, 3>> STORED{
        {SessionItemStatus::APPROVED,
         {SessionStatus::INTERNAL_APPROVED, SessionStatus::EXTERNAL_APPROVED, SessionStatus::EXTERNAL_REVIEW_APPROVED}},
        {SessionItemStatus::APPROVED_W_CHANGES,
         {SessionStatus::INTERNAL_APPROVED_W_CHANGES, SessionStatus::EXTERNAL_APPROVED_W_CHANGES,
          SessionStatus::EXTERNAL_REVIEW_APPROVED_W_CHANGES}},
        {SessionItemStatus::REJECTED,
         {SessionStatus::INTERNAL_REJECTED, SessionStatus::EXTERNAL_REJECTED,
          SessionStatus::EXTERNAL_REVIEW_REJECTED}}};
    const auto found = STORED.find(aDecision);
    if (found == STORED.end())
        return aDecision;
    if (!IsUserExternal())
        return found->second[0];
    // Only the two external roles get here, so whoever is not an approver is a reviewer. A
    // reviewer's REJECTED is thus stored as EXTERNAL_REVIEW_REJECTED.
    return found->second[GetUserRole() == UserRole::APPROVER ? 1 : 2];
}

AnnotationPtr
ReviewManagementProxy::ConvertStatusToAnnotation(const std::optional<SessionItemStatusVO>& aStatus) const {
    if (!aStatus || !SessionStatus::SessionItemHasAnnotation(aStatus->status, false))
        return nullptr;
    auto annotation = std::make_shared<AnnotationVO>();
    // Fresh on each call, so converting the same status twice gives two uuids; itemID is what ties
    // the annotation to its status.
    annotation->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    annotation->user = aStatus->creator.fullName;
    annotation->date = aStatus->createdAt.isEmpty() ? QDateTime::currentDateTime()
                                                    : Utils::FormatUtils::DateStringToDate(aStatus->createdAt);
    annotation->itemID = aStatus->_id;
    annotation->sessionItemID = aStatus->siid;
    annotation->annotatedImageUrl = GetImageUrlOfFileType(*aStatus, FileType::SCREENSHOT).value_or(QString());
    annotation->referenceImageUrl = GetImageUrlOfFileType(*aStatus, FileType::REFERENCE_IMAGE).value_or(QString());
    annotation->comments = aStatus->comment;
    annotation->sessionItemStatus = TranslateSessionStatus(aStatus->status);
    // A comment and a screenshot address are both required, and an address that FileUrl declines
    // counts as missing. The reference image may be absent.
    if (annotation->comments.isEmpty() || annotation->annotatedImageUrl.isEmpty())
        return nullptr;
    return annotation;
}

// Looks only at the first file of the type: if its path is empty there is no address, even if a
// later file of that type has one.
std::optional<QString> ReviewManagementProxy::GetImageUrlOfFileType(const SessionItemStatusVO& aStatus,
                                                                    const QString& aType) const {
    if (!aStatus.data)
        return std::nullopt;
    const auto& files = aStatus.data->files;
    const auto found = std::ranges::find(files, aType, &SessionItemStatusFileVO::fileType);
    if (found == files.end() || found->filePath.isEmpty())
        return std::nullopt;
    return FileUrl(found->filePath);
}

} // namespace Orvex::ReviewTool::Model::Proxies
