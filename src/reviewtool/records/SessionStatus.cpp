/*
 * Sorts the stored statuses into groups by exact, case-sensitive comparison: decided or not,
 * internal or external, with or without an annotation. A status that is in no group counts as
 * undecided.
 */
#include "reviewtool/records/SessionStatus.h"

#include <QStringList>

namespace Orvex::ReviewTool::Model::Enums::SessionStatus {

namespace {

const QStringList INTERNAL_DECIDED{INTERNAL_APPROVED, INTERNAL_APPROVED_W_CHANGES, INTERNAL_REJECTED};
// External decisions come from two stages, review and approval, so each outcome appears twice.
const QStringList EXTERNAL_DECIDED{
    EXTERNAL_APPROVED,        EXTERNAL_APPROVED_W_CHANGES,        EXTERNAL_REJECTED,
    EXTERNAL_REVIEW_APPROVED, EXTERNAL_REVIEW_APPROVED_W_CHANGES, EXTERNAL_REVIEW_REJECTED};

} // namespace

bool SessionItemIsReviewed(const QString& aStatus) {
    return SessionItemIsReviewedInternal(aStatus) || SessionItemIsReviewedExternal(aStatus);
}

bool SessionItemIsReviewedInternal(const QString& aStatus) {
    return INTERNAL_DECIDED.contains(aStatus);
}

bool SessionItemIsReviewedExternal(const QString& aStatus) {
    return EXTERNAL_DECIDED.contains(aStatus);
}

// Plain approvals never qualify. "Internal rejected" gives true for an internal viewer and false
// for an external one, while "External rejected" gives true for both.
bool SessionItemHasAnnotation(const QString& aStatus, bool aIsExternal) {
    static const QStringList EXTERNAL{EXTERNAL_APPROVED_W_CHANGES, EXTERNAL_REJECTED,
                                      EXTERNAL_REVIEW_APPROVED_W_CHANGES, EXTERNAL_REVIEW_REJECTED};
    return EXTERNAL.contains(aStatus) ||
           (!aIsExternal && (aStatus == INTERNAL_APPROVED_W_CHANGES || aStatus == INTERNAL_REJECTED));
}

// Drops the stage and keeps the outcome, so "Internal approved" and "External review approved"
// both give "Approved". "Closed" gives "New", like any undecided status.
QString GetReviewStatus(const QString& aStatus) {
    if (aStatus == INTERNAL_APPROVED || aStatus == EXTERNAL_APPROVED || aStatus == EXTERNAL_REVIEW_APPROVED)
        return SessionItemStatus::APPROVED;
    if (aStatus == INTERNAL_APPROVED_W_CHANGES || aStatus == EXTERNAL_APPROVED_W_CHANGES ||
        aStatus == EXTERNAL_REVIEW_APPROVED_W_CHANGES)
        return SessionItemStatus::APPROVED_W_CHANGES;
    if (aStatus == INTERNAL_REJECTED || aStatus == EXTERNAL_REJECTED || aStatus == EXTERNAL_REVIEW_REJECTED)
        return SessionItemStatus::REJECTED;
    return SessionItemStatus::NEW;
}

} // namespace Orvex::ReviewTool::Model::Enums::SessionStatus
