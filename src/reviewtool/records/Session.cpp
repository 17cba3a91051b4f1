/*
 * Builds the working session and items from the records as read, turning date texts into local
 * times, and answers questions about review progress. An item's status is not stored separately
 * but worked out from its list of decisions, and the session's counts are taken from those
 * results.
 */
#include "reviewtool/records/Session.h"

#include "reviewtool/records/FormatUtils.h"
#include "reviewtool/records/SessionStatus.h"

#include <ranges>

namespace Orvex::ReviewTool::Model::VO {

using namespace Enums;
using Utils::FormatUtils;

namespace {

// The flag chooses between the stored status and the decision word: "External review rejected"
// stays as it is with false and becomes "Rejected" with true. An empty status becomes "New".
QString StatusWord(const QString& aStatus, bool aIsReviewStatus) {
    const QString word = aIsReviewStatus ? SessionStatus::GetReviewStatus(aStatus) : aStatus;
    return word.isEmpty() ? QString(SessionItemStatus::NEW) : word;
}

} // namespace

SessionItem::SessionItem(const SessionItemVO& aItem)
    : _id(aItem._id), sid(aItem.sid), title(aItem.title), description(aItem.description), data(aItem.data),
      createdAt(FormatUtils::DateStringToDate(aItem.createdAt)),
      updatedAt(FormatUtils::DateStringToDate(aItem.updatedAt)), status(aItem.status) {}

QString SessionItem::GetSessionItemStatus(bool aIsReviewStatus) const {
    return StatusWord(status.empty() ? QString(SessionItemStatus::NEW) : status.back().status, aIsReviewStatus);
}

QString SessionItem::GetSessionItemStatusByUserRole(const QString& aUserRole, bool aIsReviewStatus) const {
    // Walks from the newest decision back and stops at the first by a user with the role, so later
    // decisions by others do not matter.
    for (const SessionItemStatusVO& decision : status | std::views::reverse)
        if (decision.creator.HasRole(aUserRole))
            return StatusWord(decision.status, aIsReviewStatus);
    return SessionItemStatus::NEW;
}

Session::Session(const SessionVO& aSession)
    : _id(aSession._id), title(aSession.title), description(aSession.description), creator(aSession.creator),
      artist(aSession.artist), reviewer(aSession.reviewer), approver(aSession.approver), status(aSession.status),
      data(aSession.data), createdAt(FormatUtils::DateStringToDate(aSession.createdAt)),
      updatedAt(FormatUtils::DateStringToDate(aSession.updatedAt)) {
    for (const SessionItemVO& item : aSession.sessionItems)
        sessionItems.push_back(std::make_shared<SessionItem>(item));
}

int Session::GetReviewedItemCount() const {
    return static_cast<int>(std::ranges::count_if(sessionItems, [](const SessionItemPtr& aItem) {
        // The stored status is needed here, because the decided lists do not contain decision
        // words such as "Approved"; with true the count would be 0.
        return SessionStatus::SessionItemIsReviewed(aItem->GetSessionItemStatus(false));
    }));
}

int Session::GetTotalSessionItems() const {
    return static_cast<int>(std::ranges::count_if(sessionItems, [](const SessionItemPtr& aItem) {
        // With true, "Closed" would turn into "New" and be counted. Items at "Internal approved",
        // "New" and "Closed" give a total of 2, with 1 reviewed.
        return aItem->GetSessionItemStatus(false) != SessionStatus::CLOSED;
    }));
}

} // namespace Orvex::ReviewTool::Model::VO
