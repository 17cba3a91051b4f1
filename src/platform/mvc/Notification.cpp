#include "platform/mvc/Notification.h"

namespace Orvex {

Notification::Notification(QString aName, std::any aBody, QString aType)
    : _Name(std::move(aName)), _Body(std::move(aBody)), _Type(std::move(aType)) {
    if (const auto* literal = TryBody<const char*>())
        _Body = QString::fromUtf8(*literal);
    else if (TryBody<std::nullptr_t>())
        _Body.reset();
}

void Notification::ThrowWrongBody(const std::type_info& aExpected) const {
    throw std::logic_error("The body of " + _Name.toStdString() + " is " + _Body.type().name() + ", not " +
                           aExpected.name());
}

} // namespace Orvex
