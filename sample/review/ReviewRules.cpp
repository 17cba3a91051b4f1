/*
 * Derives from status words which phase a review is in and what finishing that phase makes of it,
 * and tells who may see, decide, assign or edit. A constant table holds the decision words and
 * review statuses of each phase except Closed, which the functions handle apart. The phase lookups
 * search that table; MayAssign and MayEdit ask PhaseOf first, while MayDecide is given the phase.
 * The functions change neither the review nor the account.
 */
#include "sample/review/ReviewRules.h"

#include <algorithm>
#include <array>

namespace Orvex::Sample::ReviewRules {
namespace {

struct PhaseWords {
    Phase Of;
    /// Approved, approved with changes, rejected.
    std::array<const char*, 3> Decisions;
    // Null for Closing, which has no such status.
    const char* InProgress;
    /// The review statuses in which the phase's decider works.
    std::vector<const char*> Statuses;
};

const std::vector<PhaseWords>& Phases() {
    // A review status stands in one row only, so the order of the rows does not decide a lookup.
    // "Internal rejected" stays in the makers' row, while "External review rejected" already
    // belongs to the approver's and "External rejected" to Closing: a finished external phase
    // moves on even after a rejection.
    static const std::vector<PhaseWords> PHASES = {
        {Phase::Internal,
         {"Internal approved", "Internal approved with changes", "Internal rejected"},
         "Internal review in progress",
         {NEW, UPDATED, "Internal review in progress", "Internal approved with changes", "Internal rejected"}},
        {Phase::ExternalReview,
         {"External review approved", "External review approved with changes", "External review rejected"},
         "External review in progress",
         {INTERNAL_APPROVED, EXTERNAL_READY_FOR_REVIEW, "External review in progress"}},
        {Phase::ExternalApproval,
         {"External approved", "External approved with changes", "External rejected"},
         "External approval in progress",
         {"External review approved", "External review approved with changes", "External review rejected",
          "External ready for approval", "External approval in progress"}},
        {Phase::Closing, {}, nullptr, {"External approved", "External approved with changes", "External rejected"}},
    };
    return PHASES;
}

// Closed has no row and would make this dereference the end of the table, so callers must deal
// with it first.
const PhaseWords& WordsOf(Phase aPhase) {
    return *std::ranges::find(Phases(), aPhase, &PhaseWords::Of);
}

bool IsDecisionOf(const PhaseWords& aPhase, const QString& aStatus) {
    // Closing's decision words are null pointers; skipping them keeps an empty status from
    // matching that phase.
    return std::ranges::any_of(aPhase.Decisions, [&](const char* aWord) { return aWord && aStatus == aWord; });
}

// An empty participant id means that nobody is named, so it matches no account.
bool Is(const QString& aAccountId, const QString& aParticipantId) {
    return !aParticipantId.isEmpty() && aAccountId == aParticipantId;
}

} // namespace

Phase PhaseOf(const QString& aReviewStatus) {
    if (aReviewStatus == CLOSED)
        return Phase::Closed;
    for (const PhaseWords& phase : Phases()) {
        if (std::ranges::count(phase.Statuses, aReviewStatus) > 0)
            return phase.Of;
    }
    return Phase::Internal;
}

// Differs from PhaseOf for the same word: "Internal approved" is a decision of Internal, but a
// review with that status is already in ExternalReview.
std::optional<Phase> PhaseOfDecision(const QString& aStatus) {
    for (const PhaseWords& phase : Phases()) {
        if (IsDecisionOf(phase, aStatus))
            return phase.Of;
    }
    return std::nullopt;
}

QString InProgressStatus(Phase aPhase) {
    return aPhase == Phase::Closed ? CLOSED : WordsOf(aPhase).InProgress;
}

std::optional<QString> FinishedStatus(Phase aPhase, const Review& aReview) {
    if (aPhase == Phase::Closed)
        return std::nullopt;
    if (aPhase == Phase::Closing)
        return CLOSED;
    const PhaseWords& words = WordsOf(aPhase);
    // The test for no items is needed because all_of holds for an empty list. Only the latest
    // decision of an item counts, so an item that ends in "Updated" holds the review back whatever
    // was decided before.
    if (aReview.Items.empty() || !std::ranges::all_of(aReview.Items, [&](const Item& aItem) {
            return IsDecisionOf(words, aItem.LatestStatus());
        }))
        return std::nullopt;
    // The sternest verdict on any item is the review's.
    for (int verdict = 2; verdict > 0; --verdict) {
        // Goes from rejected (2) to approved with changes (1). With items at "Internal approved"
        // and "Internal approved with changes", 2 matches none and 1 matches the second, so the
        // review becomes "Internal approved with changes".
        if (std::ranges::any_of(aReview.Items, [&](const Item& aItem) {
                return aItem.LatestStatus() == words.Decisions[size_t(verdict)];
            }))
            return words.Decisions[size_t(verdict)];
    }
    return words.Decisions[0];
}

bool IsManager(const Account& aAccount) {
    return aAccount.Has(MANAGER) || aAccount.Has(ADMIN);
}

bool MaySee(const Account& aAccount, const Review& aReview) {
    return IsManager(aAccount) ||
           std::ranges::any_of(std::array{aReview.CreatorId, aReview.ArtistId, aReview.ReviewerId, aReview.ApproverId},
                               [&](const QString& aId) { return Is(aAccount.Id, aId); });
}

// The role and the place in the review are both needed. Managers can act for the artist and close
// the review, but in the external phases they need the role and the assignment like anyone else.
bool MayDecide(const Account& aAccount, const Review& aReview, Phase aPhase) {
    switch (aPhase) {
    case Phase::Internal:
        return IsManager(aAccount) || (aAccount.Has(ARTIST) && Is(aAccount.Id, aReview.ArtistId));
    case Phase::ExternalReview:
        return aAccount.Has(REVIEWER) && Is(aAccount.Id, aReview.ReviewerId);
    case Phase::ExternalApproval:
        return aAccount.Has(APPROVER) && Is(aAccount.Id, aReview.ApproverId);
    case Phase::Closing:
        return IsManager(aAccount);
    case Phase::Closed:
        return false;
    }
    return false;
}

bool MayAssign(const Account& aAccount, const Review& aReview, const QString& aRole) {
    if (PhaseOf(aReview.Status) == Phase::Closed)
        return false;
    if (aRole == REVIEWER)
        return IsManager(aAccount) || (aAccount.Has(APPROVER) && Is(aAccount.Id, aReview.ApproverId));
    // A role word other than the three is refused, for managers too.
    return (aRole == APPROVER || aRole == ARTIST) && IsManager(aAccount);
}

bool MayEdit(const Account& aAccount, const Review& aReview) {
    return PhaseOf(aReview.Status) != Phase::Closed &&
           (IsManager(aAccount) || (aAccount.Has(ARTIST) && Is(aAccount.Id, aReview.ArtistId)));
}

} // namespace Orvex::Sample::ReviewRules
