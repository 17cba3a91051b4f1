/*
 * Builds notifications and throws std::logic_error when one is read through a note that does not
 * match it.
 */
#include "platform/mvc/Notification.h"

namespace Orvex {

Notification::Notification(QString aName, std::any aBody, QString aType)
    : _Name(std::move(aName)), _Body(std::move(aBody)), _Type(std::move(aType)) {}

void Notification::ThrowWrongRead(const char* aNoteName, const std::type_info& aExpected) const {
    // An empty std::any gives its type as void.
    throw std::logic_error(_Name.toStdString() + ", whose body is " + _Body.type().name() + ", was read as " +
                           aNoteName + " with a body of " + aExpected.name());
}

} // namespace Orvex
