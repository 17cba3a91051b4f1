#pragma once

#include <QStringList>

namespace Orvex::ReviewTool::Model::VO {

/// A person of the review service. The token is in `access_token` only for the signed-in user.
struct UserVO {
    QString _id;
    QString fullName;
    QString email;
    QString password;
    QStringList role;
    QString access_token;

    bool HasRole(const QString& aRole) const { return role.contains(aRole); }
    QString FirstRole() const { return role.isEmpty() ? QString() : role.front(); }
};

} // namespace Orvex::ReviewTool::Model::VO
