/*
 * Wraps OpenSSL's random generator, PBKDF2 and SHA-256. A password gets a fresh salt and goes
 * through Stretch; a later check repeats Stretch with the stored salt and compares the results. A
 * token is random already and is hashed once, without salt. When OpenSSL reports a failure,
 * std::runtime_error is thrown, so a buffer that was never filled is not returned.
 */
#include "sample/review/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Orvex::Sample::Secrets {
namespace {

constexpr int SALT_BYTES = 16;
constexpr int DIGEST_BYTES = 32;
constexpr int TOKEN_BYTES = 32;
// Enough to make guessing slow, few enough that a test can sign in often.
constexpr int ITERATIONS = 20000;

QByteArray RandomBytes(int aCount) {
    QByteArray bytes(aCount, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), aCount) != 1)
        throw std::runtime_error("The system gives no random numbers");
    return bytes;
}

// Matches relies on the same password and salt giving the same digest. After a change to
// ITERATIONS or DIGEST_BYTES, digests made earlier no longer match.
QByteArray Stretch(const QString& aPassword, const QByteArray& aSalt) {
    const QByteArray password = aPassword.toUtf8();
    QByteArray digest(DIGEST_BYTES, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), reinterpret_cast<const unsigned char*>(aSalt.data()),
                          int(aSalt.size()), ITERATIONS, EVP_sha256(), DIGEST_BYTES,
                          reinterpret_cast<unsigned char*>(digest.data())) != 1)
        throw std::runtime_error("Cannot digest a password");
    return digest;
}

} // namespace

PasswordDigest DigestPassword(const QString& aPassword) {
    QByteArray salt = RandomBytes(SALT_BYTES);
    QByteArray digest = Stretch(aPassword, salt);
    return {std::move(salt), std::move(digest)};
}

bool Matches(const PasswordDigest& aStored, const QString& aPassword) {
    const QByteArray digest = Stretch(aPassword, aStored.Salt);
    // The lengths must agree first, because the comparison reads digest.size() bytes from both
    // sides.
    return digest.size() == aStored.Digest.size() &&
           CRYPTO_memcmp(digest.data(), aStored.Digest.data(), size_t(digest.size())) == 0;
}

QByteArray NewToken() {
    // 32 bytes become 64 hex characters.
    return RandomBytes(TOKEN_BYTES).toHex();
}

QByteArray DigestToken(const QByteArray& aToken) {
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int size = 0;
    if (EVP_Digest(aToken.data(), size_t(aToken.size()), reinterpret_cast<unsigned char*>(digest.data()), &size,
                   EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("Cannot digest a token");
    // The buffer has room for OpenSSL's longest digest; SHA-256 fills 32 bytes of it, and the rest
    // is cut off.
    digest.truncate(int(size));
    return digest;
}

} // namespace Orvex::Sample::Secrets
