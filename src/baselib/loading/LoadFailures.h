#pragma once

#include <stdexcept>

#include <QString>

// The three ways in which a load fails. Callers tell them apart by type; a message is only the kind and the status,
// so it can be logged and reported without giving an address away.
namespace Vosk::StageLib::Utilities::Loading {

/// No connection, a time-out or a transfer broken off.
struct NetworkFailureException : std::runtime_error {
    NetworkFailureException() : runtime_error("Network failure") {}
};

/// The server answered with an error status.
struct HttpFailureException : std::runtime_error {
    explicit HttpFailureException(qint64 aResponseCode)
        : runtime_error("HTTP failure " + std::to_string(aResponseCode)), responseCode(aResponseCode) {}

    qint64 responseCode;
};

/// Anything else.
struct RequestFailureException : std::runtime_error {
    explicit RequestFailureException(QString aDescription)
        : runtime_error("Request failure"), URL(std::move(aDescription)) {}

    /// What went wrong, which may end in the address without its query.
    QString URL;
};

} // namespace Vosk::StageLib::Utilities::Loading
