/*
 * Turns accounts and reviews into the JSON records that the service sends. Session works from the
 * outside in: the review's own fields, then its items, then the decisions of each item. Ids of
 * people are looked up in the account book on the way and written out as full user records. The
 * functions read their arguments and keep nothing between calls.
 */
#include "sample/review/ReviewJson.h"

namespace Orvex::Sample::ReviewJson {
namespace {

/// Someone who is no longer known, or not named yet, is left out.
void AddUser(Json& aRecord, const char* aKey, const QString& aId, const AccountBook& aAccounts) {
    if (const Account* account = aAccounts.Find(aId))
        aRecord[aKey] = User(*account);
}

Json DecisionJson(const Decision& aDecision, const Item& aItem, const AccountBook& aAccounts) {
    Json data = {{"files", aDecision.Files}};
    // A decision without a camera gets no "camera" key, rather than one that is null.
    if (!aDecision.Camera.is_null())
        data["camera"] = aDecision.Camera;
    // "siid" repeats the id of the item around the decision, as "sid" in ItemJson repeats that of
    // the review.
    Json record = {
        {"_id", aDecision.Id}, {"siid", aItem.Id}, {"comment", aDecision.Comment}, {"status", aDecision.Status}};
    AddUser(record, "creator", aDecision.CreatorId, aAccounts);
    // A Decision holds no time of change, so both times are that of its making.
    record.update(
        {{"data", data}, {"createdAt", aDecision.CreatedAt}, {"updatedAt", aDecision.CreatedAt}, {"closed", false}});
    return record;
}

Json ItemJson(const Item& aItem, const Review& aReview, const AccountBook& aAccounts) {
    Json decisions = Json::array();
    for (const Decision& decision : aItem.Decisions)
        decisions.push_back(DecisionJson(decision, aItem, aAccounts));
    // Unlike the review's "status", which is a word, an item's "status" is its list of decisions,
    // empty for a new item.
    return {{"_id", aItem.Id},
            {"sid", aReview.Id},
            {"title", aItem.Title},
            {"description", aItem.Description},
            {"data", aItem.Data},
            {"createdAt", aItem.CreatedAt},
            {"updatedAt", aItem.UpdatedAt},
            {"status", decisions}};
}

} // namespace

Json User(const Account& aAccount) {
    return {{"_id", aAccount.Id}, {"fullName", aAccount.FullName}, {"email", aAccount.Email}, {"role", aAccount.Roles}};
}

Json Session(const Review& aReview, const AccountBook& aAccounts) {
    Json record = {{"_id", aReview.Id}, {"title", aReview.Title}, {"description", aReview.Description}};
    AddUser(record, "creator", aReview.CreatorId, aAccounts);
    AddUser(record, "artist", aReview.ArtistId, aAccounts);
    AddUser(record, "reviewer", aReview.ReviewerId, aAccounts);
    AddUser(record, "approver", aReview.ApproverId, aAccounts);
    Json items = Json::array();
    for (const Item& item : aReview.Items)
        items.push_back(ItemJson(item, aReview, aAccounts));
    record.update({{"status", aReview.Status},
                   {"data", {{"files", aReview.Files}}},
                   {"createdAt", aReview.CreatedAt},
                   {"updatedAt", aReview.UpdatedAt},
                   {"sessionItems", items}});
    return record;
}

} // namespace Orvex::Sample::ReviewJson
