/*
 * Accounts stand in a vector, and sign-ins in a map from token digest to account id. SignIn checks
 * the password and records a new token; Holder digests the token it is given and goes from the id
 * back to the account. Neither the plain password nor the plain token is stored.
 */
#include "sample/review/AccountBook.h"

#include <algorithm>

namespace Orvex::Sample {

void AccountBook::Add(Account aAccount, const QString& aPassword) {
    aAccount.Password = Secrets::DigestPassword(aPassword);
    _Accounts.push_back(std::move(aAccount));
}

std::optional<std::pair<QByteArray, const Account*>> AccountBook::SignIn(const QString& aEmail,
                                                                         const QString& aPassword) {
    const auto account = std::ranges::find_if(
        _Accounts, [&](const Account& aAccount) { return aAccount.Email.compare(aEmail, Qt::CaseInsensitive) == 0; });
    // An unknown address costs as long as a wrong password, so that the answer's time does not tell them apart.
    static const Secrets::PasswordDigest NOBODY = Secrets::DigestPassword({});
    // Worked out ahead of the condition below, whose short circuit would skip the comparison for
    // an unknown address.
    const bool matches = Secrets::Matches(account == _Accounts.end() ? NOBODY : account->Password, aPassword);
    if (account == _Accounts.end() || !matches)
        return std::nullopt;
    QByteArray token = Secrets::NewToken();
    // A sign-in adds an entry and removes none, so an account's earlier tokens keep working.
    _Tokens[Secrets::DigestToken(token)] = account->Id;
    return std::pair{std::move(token), &*account};
}

const Account* AccountBook::Holder(const QByteArray& aToken) const {
    if (aToken.isEmpty())
        return nullptr;
    const auto holder = _Tokens.find(Secrets::DigestToken(aToken));
    return holder == _Tokens.end() ? nullptr : Find(holder->second);
}

const Account* AccountBook::Find(const QString& aId) const {
    const auto account = std::ranges::find(_Accounts, aId, &Account::Id);
    return account == _Accounts.end() ? nullptr : &*account;
}

} // namespace Orvex::Sample
