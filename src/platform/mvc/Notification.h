#pragma once

#include "platform/mvc/Note.h"

#include <QString>

#include <any>
#include <stdexcept>
#include <typeinfo>

namespace Orvex {

/// The one message that crosses layers: a name, a body if its note has one, and an optional type. The body is read
/// through the note it was sent with; a read through another note throws.
class Notification {
public:
    explicit Notification(QString aName, std::any aBody = {}, QString aType = {});

    const QString& Name() const { return _Name; }
    const QString& Type() const { return _Type; }

    template <RequiredBody T>
    const T& Body(Note<T> aNote) const {
        return Read<T>(aNote);
    }

    /// Null when it came without one.
    template <class T>
    const T* TryBody(Note<Optional<T>> aNote) const {
        RequireName(aNote);
        return _Body.has_value() ? &Read<T>(aNote) : nullptr;
    }

    template <class T>
    T BodyOr(Note<Optional<T>> aNote, T aDefault = {}) const {
        const T* body = TryBody(aNote);
        return body ? *body : aDefault;
    }

private:
    /// The body, read through the note it was sent with.
    template <class T, class TBody>
    const T& Read(Note<TBody> aNote) const {
        RequireName(aNote);
        const T* body = std::any_cast<T>(&_Body);
        if (!body)
            ThrowWrongRead(aNote.Name(), typeid(T));
        return *body;
    }

    template <class TBody>
    void RequireName(Note<TBody> aNote) const {
        if (_Name != aNote)
            ThrowWrongRead(aNote.Name(), typeid(TBody));
    }

    [[noreturn]] void ThrowWrongRead(const char* aNoteName, const std::type_info& aExpected) const;

    QString _Name;
    std::any _Body;
    QString _Type;
};

} // namespace Orvex
