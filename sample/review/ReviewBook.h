#pragma once

#include "sample/review/AccountBook.h"
#include "sample/review/UploadFolder.h"

#include <QDateTime>

namespace Orvex::Sample {

/// The reviews and what may be done with them. Every change is checked against ReviewRules for the account that asks;
/// what is refused throws Refusal and changes nothing. Not thread-safe: its owner locks.
class ReviewBook {
public:
    /// Where a kept picture is found, as the review tool asks for it.
    using PathOfUpload = std::function<QString(const QString& aFileName)>;

    ReviewBook(AccountBook aAccounts, std::vector<Review> aReviews, UploadFolder aUploads, PathOfUpload aPathOfUpload);

    AccountBook& Accounts() { return _Accounts; }
    const std::vector<Review>& Reviews() const { return _Reviews; }

    /// The reviews that the account takes part in, or all for a manager, as wire records.
    Json SessionsFor(const Account& aAccount) const;
    Json Users() const;

    /// {"_id": review, "approver" | "reviewer" | "artist": account id}
    const Review& Assign(const Account& aAccount, const Json& aBody);
    /// {"status", "comment", "data": {"files": [{"fileType", "dataUrl"}], "camera"}}
    const Review& Decide(const Account& aAccount, const QString& aItemId, const Json& aBody);
    /// Ends the review's phase; the new status.
    QString Finish(const Account& aAccount, const QString& aReviewId);
    /// {"_id", "title", "description", "data"}; the item waits for a new decision.
    void Edit(const Account& aAccount, const Json& aBody);

    const Review& SessionOf(const Account& aAccount, const QString& aReviewId);

    /// The time as the review tool reads it: "2026-12-29T08:05:00.000Z".
    static QString Timestamp(const QDateTime& aTime = QDateTime::currentDateTimeUtc());

private:
    Review& Visible(const Account& aAccount, const QString& aReviewId);
    std::pair<Review*, Item*> VisibleItem(const Account& aAccount, const QString& aItemId);
    Json KeepFiles(const Json& aData) const;

    AccountBook _Accounts;
    std::vector<Review> _Reviews;
    UploadFolder _Uploads;
    PathOfUpload _PathOfUpload;
};

} // namespace Orvex::Sample
