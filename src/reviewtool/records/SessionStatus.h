#pragma once

#include <QColor>
#include <QString>

// The fixed words of the review domain, and the colours of its buttons.
namespace Orvex::ReviewTool::Model::Enums {

/// Session statuses, and the statuses that decisions are stored under.
namespace SessionStatus {
inline constexpr char NEW[] = "New";
inline constexpr char UPDATED[] = "Updated";
inline constexpr char INTERNAL_REVIEW_IN_PROGRESS[] = "Internal review in progress";
inline constexpr char INTERNAL_APPROVED[] = "Internal approved";
inline constexpr char INTERNAL_APPROVED_W_CHANGES[] = "Internal approved with changes";
inline constexpr char INTERNAL_REJECTED[] = "Internal rejected";
inline constexpr char EXTERNAL_READY_FOR_REVIEW[] = "External ready for review";
inline constexpr char EXTERNAL_REVIEW_IN_PROGRESS[] = "External review in progress";
inline constexpr char EXTERNAL_REVIEW_APPROVED[] = "External review approved";
inline constexpr char EXTERNAL_REVIEW_APPROVED_W_CHANGES[] = "External review approved with changes";
inline constexpr char EXTERNAL_REVIEW_REJECTED[] = "External review rejected";
inline constexpr char EXTERNAL_READY_FOR_APPROVAL[] = "External ready for approval";
inline constexpr char EXTERNAL_APPROVAL_IN_PROGRESS[] = "External approval in progress";
inline constexpr char EXTERNAL_APPROVED[] = "External approved";
inline constexpr char EXTERNAL_APPROVED_W_CHANGES[] = "External approved with changes";
inline constexpr char EXTERNAL_REJECTED[] = "External rejected";
inline constexpr char CLOSED[] = "Closed";

/// One of the nine statuses that record a decision.
bool SessionItemIsReviewed(const QString& aStatus);
bool SessionItemIsReviewedInternal(const QString& aStatus);
bool SessionItemIsReviewedExternal(const QString& aStatus);
/// Whether a decision of that status carries a snapshot and a comment, for that viewer.
bool SessionItemHasAnnotation(const QString& aStatus, bool aIsExternal);
/// The decision word of a decided status; "New" for any other.
QString GetReviewStatus(const QString& aStatus);
} // namespace SessionStatus

/// Decision words.
namespace SessionItemStatus {
inline constexpr char APPROVED[] = "Approved";
inline constexpr char APPROVED_W_CHANGES[] = "Approved With Changes";
inline constexpr char REJECTED[] = "Rejected";
inline constexpr char NEW[] = "New";
inline constexpr char UPDATED[] = "Updated";
} // namespace SessionItemStatus

namespace UserRole {
inline constexpr char ADMIN[] = "admin";
inline constexpr char ARTIST[] = "artist";
inline constexpr char MANAGER[] = "manager";
inline constexpr char APPROVER[] = "approver";
inline constexpr char REVIEWER[] = "reviewer";
} // namespace UserRole

/// The kinds of picture that a decision carries.
namespace FileType {
inline constexpr char SCREENSHOT[] = "screenshot";
inline constexpr char REFERENCE_IMAGE[] = "referenceImage";
} // namespace FileType

/// The colours of the camera preset buttons: the resting one, and the one of the preset in use.
namespace Colors {
inline const QColor BUTTON_GREY_DARK = QColor::fromRgbF(206 / 255.0f, 203 / 255.0f, 203 / 255.0f);
inline const QColor ORVEX_RED = QColor::fromRgbF(0.8f, 0, 0);
} // namespace Colors

} // namespace Orvex::ReviewTool::Model::Enums
