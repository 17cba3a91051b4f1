#pragma once

#include "reviewtool/records/SessionVO.h"

#include <QDateTime>

#include <memory>

namespace Orvex::ReviewTool::Model::VO {

/// An item as the screens work on it; replaced, never edited, when the service sends a newer copy.
class SessionItem {
public:
    explicit SessionItem(const SessionItemVO& aItem);

    QString _id;
    QString sid;
    QString title;
    QString description;
    SessionItemDataVO data;
    QDateTime createdAt;
    QDateTime updatedAt;
    /// Oldest first.
    std::vector<SessionItemStatusVO> status;

    /// The latest decision's status, "New" without one; as a decision word when asked.
    QString GetSessionItemStatus(bool aIsReviewStatus) const;
    /// The same over the decisions of users with that role.
    QString GetSessionItemStatusByUserRole(const QString& aUserRole, bool aIsReviewStatus) const;
};

using SessionItemPtr = std::shared_ptr<const SessionItem>;

/// A session as the screens work on it.
class Session {
public:
    explicit Session(const SessionVO& aSession);

    QString _id;
    QString title;
    QString description;
    UserVO creator;
    UserVO artist;
    UserVO reviewer;
    UserVO approver;
    QString status;
    SessionDataVO data;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::vector<SessionItemPtr> sessionItems;

    int GetReviewedItemCount() const;
    /// The items that are not closed.
    int GetTotalSessionItems() const;
};

using SessionPtr = std::shared_ptr<const Session>;
using SessionList = std::vector<SessionPtr>;

} // namespace Orvex::ReviewTool::Model::VO
