#pragma once

#include "sample/review/ReviewRecords.h"

#include <map>

namespace Orvex::Sample {

/// The review service's accounts and the tokens handed out at sign-in. Not thread-safe: its owner locks.
class AccountBook {
public:
    /// Keeps only a digest of the password. Add every account before the first sign-in: records are handed out by
    /// address.
    void Add(Account aAccount, const QString& aPassword);

    /// The new token and its holder; none when the e-mail is unknown or the password wrong, without saying which.
    std::optional<std::pair<QByteArray, const Account*>> SignIn(const QString& aEmail, const QString& aPassword);
    /// Who was given the token; null for an unknown one.
    const Account* Holder(const QByteArray& aToken) const;
    const Account* Find(const QString& aId) const;
    const std::vector<Account>& All() const { return _Accounts; }

private:
    std::vector<Account> _Accounts;
    /// Token digest to account id.
    std::map<QByteArray, QString> _Tokens;
};

} // namespace Orvex::Sample
