#pragma once

#include <QString>

#include <stdexcept>

namespace Orvex::Sample {

/// Why the review service turns a request down: the HTTP status, which its envelope repeats, and a message for people.
struct Refusal : std::runtime_error {
    Refusal(int aStatus, const QString& aMessage) : runtime_error(aMessage.toStdString()), Status(aStatus) {}

    int Status;
};

} // namespace Orvex::Sample
