#pragma once

#include <QString>

namespace Orvex {

/// An address as it may be logged: a query can carry an access token.
inline QString WithoutQuery(const QString& aUrl) {
    return aUrl.left(aUrl.indexOf('?'));
}

} // namespace Orvex
