#pragma once

#include <QString>

#include <any>
#include <stdexcept>
#include <typeinfo>

namespace Orvex {

/// The one message that crosses layers: a name, an optional body and an optional type.
class Notification {
public:
    /// A string literal given as the body travels as a QString, and nullptr as no body.
    explicit Notification(QString aName, std::any aBody = {}, QString aType = {});

    const QString& Name() const { return _Name; }
    const QString& Type() const { return _Type; }
    bool HasBody() const { return _Body.has_value(); }

    /// The body if it is exactly a T, else null.
    template <class T>
    const T* TryBody() const {
        return std::any_cast<T>(&_Body);
    }

    /// The body, which must be exactly a T; throws otherwise.
    template <class T>
    const T& Body() const {
        if (const T* body = TryBody<T>())
            return *body;
        ThrowWrongBody(typeid(T));
    }

    /// For optional bodies: aDefault when there is none, else as Body().
    template <class T>
    T BodyOr(T aDefault = {}) const {
        return HasBody() ? Body<T>() : aDefault;
    }

private:
    [[noreturn]] void ThrowWrongBody(const std::type_info& aExpected) const;

    QString _Name;
    std::any _Body;
    QString _Type;
};

} // namespace Orvex
