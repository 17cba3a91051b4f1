/*
 * Review actions are applied to the records in memory on behalf of the account that asks. The
 * methods that change something share one path: find the review or item among those the account
 * may see, pass the checks, then change the records and stamp the time. Visible and VisibleItem
 * hand out references and pointers into _Reviews, which hold because no method here adds or
 * removes a review or an item.
 */
#include "sample/review/ReviewBook.h"

#include "sample/review/Refusal.h"
#include "sample/review/ReviewJson.h"
#include "sample/review/ReviewRules.h"

#include <QUuid>

namespace Orvex::Sample {
namespace {

using namespace ReviewRules;

constexpr char SCREENSHOT[] = "screenshot";
constexpr char REFERENCE_IMAGE[] = "referenceImage";

QString NewId() {
    // Id128 writes 32 hexadecimal digits without braces or dashes.
    return QUuid::createUuid().toString(QUuid::Id128);
}

/// Three numbers for a place, three or four for a turn; null when the decision has no camera.
Json CameraOf(const Json& aData) {
    const Json& camera = GetObject(aData, "camera");
    if (camera.empty())
        return nullptr;
    // A camera that is given at all must have both lists in full: a position of two numbers is
    // refused, and so is a rotation of five.
    const auto numbers = [&](const char* aKey, size_t aLeast, size_t aMost) {
        const Json& values = GetArray(camera, aKey);
        if (values.size() < aLeast || values.size() > aMost ||
            !std::ranges::all_of(values, [](const Json& aValue) { return aValue.is_number(); }))
            throw Refusal(Http::BAD_REQUEST, QString("The camera's %1 is no list of numbers.").arg(aKey));
        return values;
    };
    return {{"position", numbers("position", 3, 3)}, {"rotation", numbers("rotation", 3, 4)}};
}

// The item takes over the review's new time instead of reading the clock again, so that the two
// are equal.
void Touch(Review& aReview, Item* aItem = nullptr) {
    aReview.UpdatedAt = ReviewBook::Timestamp();
    if (aItem)
        aItem->UpdatedAt = aReview.UpdatedAt;
}

} // namespace

ReviewBook::ReviewBook(AccountBook aAccounts, std::vector<Review> aReviews, UploadFolder aUploads,
                       PathOfUpload aPathOfUpload)
    : _Accounts(std::move(aAccounts)), _Reviews(std::move(aReviews)), _Uploads(std::move(aUploads)),
      _PathOfUpload(std::move(aPathOfUpload)) {}

// Reviews keep their stored order, and an account that may see none gets an empty array, not a
// refusal.
Json ReviewBook::SessionsFor(const Account& aAccount) const {
    Json sessions = Json::array();
    for (const Review& review : _Reviews) {
        if (MaySee(aAccount, review))
            sessions.push_back(ReviewJson::Session(review, _Accounts));
    }
    return sessions;
}

Json ReviewBook::Users() const {
    Json users = Json::array();
    for (const Account& account : _Accounts.All())
        users.push_back(ReviewJson::User(account));
    return users;
}

const Review& ReviewBook::Assign(const Account& aAccount, const Json& aBody) {
    // The order decides when a request names several roles: given both a reviewer and an artist,
    // only the reviewer is assigned.
    static const QStringList ROLES = {APPROVER, REVIEWER, ARTIST};
    Review& review = Visible(aAccount, GetString(aBody, "_id"));
    const auto named =
        std::ranges::find_if(ROLES, [&](const QString& aRole) { return HasValue(aBody, aRole.toStdString()); });
    if (named == ROLES.end())
        throw Refusal(Http::BAD_REQUEST, "Name an approver, a reviewer or an artist.");
    const QString role = *named;
    const Account* assigned = _Accounts.Find(GetString(aBody, role.toStdString()));
    // An unknown id and an account that lacks the role get the same answer.
    if (!assigned || !assigned->Has(role))
        throw Refusal(Http::BAD_REQUEST, QString("Nobody of that name can be the %1.").arg(role));
    if (!MayAssign(aAccount, review, role))
        throw Refusal(Http::FORBIDDEN, QString("You may not name this review's %1.").arg(role));

    // A reference to the chosen field, so that the assignment below writes into the review itself.
    QString& participant =
        role == APPROVER ? review.ApproverId : (role == REVIEWER ? review.ReviewerId : review.ArtistId);
    participant = assigned->Id;
    // Naming a reviewer moves the status only from INTERNAL_APPROVED. At any other status, or for
    // another role, just the participant changes.
    if (role == REVIEWER && review.Status == INTERNAL_APPROVED)
        review.Status = EXTERNAL_READY_FOR_REVIEW;
    Touch(review);
    return review;
}

const Review& ReviewBook::Decide(const Account& aAccount, const QString& aItemId, const Json& aBody) {
    auto [review, item] = VisibleItem(aAccount, aItemId);
    const QString status = GetString(aBody, "status");
    const auto phase = PhaseOfDecision(status);
    if (!phase)
        throw Refusal(Http::BAD_REQUEST, QString("\"%1\" is no decision.").arg(status));
    if (!MayDecide(aAccount, *review, *phase))
        throw Refusal(Http::FORBIDDEN, "You may not give this decision on this review.");
    // The decision's status determines its phase, and the review has to be in that phase now.
    // Permission is tested first, so an account without it gets FORBIDDEN even if the phase is
    // wrong too.
    if (*phase != PhaseOf(review->Status))
        throw Refusal(Http::CONFLICT, "This review is not waiting for that decision.");

    const Json& data = GetObject(aBody, "data");
    // CameraOf may still refuse the request while the record is being built. KeepFiles therefore
    // comes afterwards: called earlier, it would leave pictures behind for a decision that was
    // never added.
    Decision decision{.Id = NewId(),
                      .Status = status,
                      .Comment = GetString(aBody, "comment"),
                      .CreatorId = aAccount.Id,
                      .Camera = CameraOf(data),
                      .CreatedAt = Timestamp()};
    decision.Files = KeepFiles(data);
    item->Decisions.push_back(std::move(decision));
    // One decision does not end the phase, however many items are left; that takes a call to
    // Finish.
    review->Status = InProgressStatus(*phase);
    Touch(*review, item);
    return *review;
}

QString ReviewBook::Finish(const Account& aAccount, const QString& aReviewId) {
    Review& review = Visible(aAccount, aReviewId);
    const Phase phase = PhaseOf(review.Status);
    // Tested before permission, so that a closed review answers CONFLICT to whoever may see it.
    if (phase == Phase::Closed)
        throw Refusal(Http::CONFLICT, "The review is closed already.");
    if (!MayDecide(aAccount, review, phase))
        throw Refusal(Http::FORBIDDEN, "It is not for you to finish this review now.");
    // There is no status to move to while items still lack a decision, and the review then stays
    // as it was.
    const auto status = FinishedStatus(phase, review);
    if (!status)
        throw Refusal(Http::CONFLICT, "Every item needs a decision first.");
    review.Status = *status;
    Touch(review);
    return review.Status;
}

void ReviewBook::Edit(const Account& aAccount, const Json& aBody) {
    auto [review, item] = VisibleItem(aAccount, GetString(aBody, "_id"));
    if (!MayEdit(aAccount, *review))
        throw Refusal(Http::FORBIDDEN, "You may not change this item.");
    // The review tool sends what it leaves alone as empty.
    if (const QString title = GetString(aBody, "title"); !title.isEmpty())
        item->Title = title;
    if (const QString description = GetString(aBody, "description"); !description.isEmpty())
        item->Description = description;
    // Data is replaced as a whole, not merged: a field that the request leaves out is gone
    // afterwards.
    if (const Json& data = GetObject(aBody, "data"); !data.empty())
        item->Data = data;
    // The change is recorded among the item's decisions, so that its latest entry is no longer an
    // earlier verdict. The earlier ones stay in the list.
    item->Decisions.push_back({.Id = NewId(), .Status = UPDATED, .CreatorId = aAccount.Id, .CreatedAt = Timestamp()});
    review->Status = UPDATED;
    Touch(*review, item);
}

const Review& ReviewBook::SessionOf(const Account& aAccount, const QString& aReviewId) {
    return Visible(aAccount, aReviewId);
}

QString ReviewBook::Timestamp(const QDateTime& aTime) {
    // The Z is quoted and so printed as it stands, whatever the time's zone. Without toUTC, 09:05
    // at one hour ahead of UTC would be written as 09:05Z instead of 08:05Z.
    return aTime.toUTC().toString("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'");
}

Review& ReviewBook::Visible(const Account& aAccount, const QString& aReviewId) {
    const auto review = std::ranges::find(_Reviews, aReviewId, &Review::Id);
    // A review that the account may not see answers just like one that does not exist, so the
    // reply does not reveal it.
    if (review == _Reviews.end() || !MaySee(aAccount, *review))
        throw Refusal(Http::NOT_FOUND, "There is no such review.");
    return *review;
}

std::pair<Review*, Item*> ReviewBook::VisibleItem(const Account& aAccount, const QString& aItemId) {
    for (Review& review : _Reviews) {
        const auto item = std::ranges::find(review.Items, aItemId, &Item::Id);
        // A match in a review that is hidden from the account does not end the search; it ends in
        // the same NOT_FOUND as an unknown id.
        if (item != review.Items.end() && MaySee(aAccount, review))
            return {&review, &*item};
    }
    throw Refusal(Http::NOT_FOUND, "There is no such item.");
}

/// Every picture is read before the first is kept, so that a refused decision leaves nothing behind.
Json ReviewBook::KeepFiles(const Json& aData) const {
    std::vector<std::pair<QString, UploadFolder::Picture>> pictures;
    for (const Json& file : GetArray(aData, "files")) {
        const QString type = GetString(file, "fileType");
        if (type != SCREENSHOT && type != REFERENCE_IMAGE)
            throw Refusal(Http::BAD_REQUEST, QString("\"%1\" is no kind of picture.").arg(type));
        // With two kinds allowed and one picture of each, a decision has two files at most.
        if (std::ranges::count(pictures, type, &decltype(pictures)::value_type::first) > 0)
            throw Refusal(Http::BAD_REQUEST, "A decision takes one picture of each kind.");
        pictures.emplace_back(type, UploadFolder::Decode(GetString(file, "dataUrl")));
    }
    Json files = Json::array();
    for (const auto& [type, picture] : pictures) {
        // Keep chooses the file name, and the record stores it together with the path that
        // _PathOfUpload makes of it.
        const QString name = _Uploads.Keep(picture);
        files.push_back({{"fileName", name}, {"fileType", type}, {"filePath", _PathOfUpload(name)}});
    }
    return files;
}

} // namespace Orvex::Sample
