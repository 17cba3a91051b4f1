#pragma once

#include <QByteArray>
#include <QString>

// How the review service keeps what lets people in: passwords only as salted, stretched digests, and tokens only as
// digests, so that neither can be read back from the service's memory.
namespace Orvex::Sample::Secrets {

struct PasswordDigest {
    QByteArray Salt;
    QByteArray Digest;
};

PasswordDigest DigestPassword(const QString& aPassword);
/// Takes the same time whichever byte differs.
bool Matches(const PasswordDigest& aStored, const QString& aPassword);

/// A fresh random token, as text that fits a header and a query.
QByteArray NewToken();
QByteArray DigestToken(const QByteArray& aToken);

} // namespace Orvex::Sample::Secrets
