#pragma once

#include "platform/async/Promise.h"

#include <stdexcept>

namespace Orvex {

/// No secret service runs on this desktop, so nothing can be kept safely between runs.
struct SecretStoreAbsent : std::runtime_error {
    SecretStoreAbsent() : runtime_error("No secret service is available") {}
};

/// The desktop's store for secrets, one entry a key under a service name. Answers arrive on the main thread in a
/// later frame. A missing service rejects with SecretStoreAbsent; the secrets are never written anywhere else.
class SecretStore {
public:
    explicit SecretStore(QString aService) : _Service(std::move(aService)) {}

    /// None when the key holds nothing.
    Promise<std::optional<QString>> Read(const QString& aKey) const;
    Promise<> Write(const QString& aKey, const QString& aSecret) const;
    /// A key that holds nothing is removed already.
    Promise<> Remove(const QString& aKey) const;

private:
    QString _Service;
};

} // namespace Orvex
