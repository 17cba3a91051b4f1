/*
 * Makes failures from text or from the exception being handled, and turns them back into text for
 * the log.
 */
#include "platform/async/Failure.h"

#include <QLoggingCategory>

#include <stdexcept>

namespace Orvex {

Failure::Failure(const QString& aMessage) : Failure(std::runtime_error(aMessage.toStdString())) {}

Failure Failure::Current() {
    return Failure(std::current_exception());
}

QString Failure::Message() const {
    // Null when the thrown object does not derive from std::exception.
    const auto* exception = As<std::exception>();
    return exception ? QString::fromUtf8(exception->what()) : "Unknown failure";
}

void ReportUncaught(const Failure& aFailure) {
    static const QLoggingCategory category("orvex.uncaught");
    qCCritical(category).noquote() << aFailure.Message();
}

} // namespace Orvex
