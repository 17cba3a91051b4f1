#pragma once

#include <QString>

#include <stdexcept>

namespace Orvex::Sample {

/// The HTTP statuses that the review service answers with.
namespace Http {
inline constexpr int OK = 200;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int UNAUTHORISED = 401;
inline constexpr int FORBIDDEN = 403;
inline constexpr int NOT_FOUND = 404;
inline constexpr int CONFLICT = 409;
inline constexpr int TOO_LARGE = 413;
inline constexpr int FAILED = 500;
} // namespace Http

/// Why the review service turns a request down: the HTTP status, which its envelope repeats, and a message for people.
struct Refusal : std::runtime_error {
    Refusal(int aStatus, const QString& aMessage) : runtime_error(aMessage.toStdString()), Status(aStatus) {}

    int Status;
};

} // namespace Orvex::Sample
