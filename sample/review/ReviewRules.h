#pragma once

#include "sample/review/ReviewRecords.h"

#include <optional>

// How a review moves from "New" to "Closed". It passes four phases, each ended by a finish once every item carries a
// decision of that phase: the makers' own review, the external reviewer's, the external approver's, and the close.
// A decision moves the review into its phase's "in progress" status; an edited item sends it back to the makers.
namespace Orvex::Sample::ReviewRules {

enum class Phase { Internal, ExternalReview, ExternalApproval, Closing, Closed };

inline constexpr char NEW[] = "New";
inline constexpr char UPDATED[] = "Updated";
inline constexpr char CLOSED[] = "Closed";
inline constexpr char INTERNAL_APPROVED[] = "Internal approved";
inline constexpr char EXTERNAL_READY_FOR_REVIEW[] = "External ready for review";

/// The roles that assignments name, and those that may do everything.
inline constexpr char APPROVER[] = "approver";
inline constexpr char REVIEWER[] = "reviewer";
inline constexpr char ARTIST[] = "artist";
inline constexpr char MANAGER[] = "manager";
inline constexpr char ADMIN[] = "admin";

/// Unknown statuses count as the makers' phase, so that a review never gets stuck.
Phase PhaseOf(const QString& aReviewStatus);
/// The phase whose decider writes this status; none for a word that is no decision.
std::optional<Phase> PhaseOfDecision(const QString& aStatus);
QString InProgressStatus(Phase aPhase);
/// What finishing the phase makes of the review; none while an item lacks a decision of the phase.
std::optional<QString> FinishedStatus(Phase aPhase, const Review& aReview);

bool IsManager(const Account& aAccount);
bool MaySee(const Account& aAccount, const Review& aReview);
/// Who decides on the items, and finishes, in the phase.
bool MayDecide(const Account& aAccount, const Review& aReview, Phase aPhase);
/// Managers name anyone; a review's approver names its reviewer.
bool MayAssign(const Account& aAccount, const Review& aReview, const QString& aRole);
bool MayEdit(const Account& aAccount, const Review& aReview);

} // namespace Orvex::Sample::ReviewRules
