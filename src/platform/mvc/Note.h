#pragma once

#include <QString>

#include <type_traits>

namespace Orvex {

/// The body of a notification that carries none.
struct NoBody {};

/// The body of a notification that carries a T or nothing.
template <class T>
struct Optional {};

/// A notification's name together with the body it carries, so that sending or reading another body does not compile.
/// A notes class declares each one once:
///
///     static constexpr Note<QString> OPEN_EXTERNAL_LINK{"OpenExternalLink"};
///
/// TBody is the body's type, NoBody, or Optional<T>. Registrations, interests and logs use the name as a string.
template <class TBody>
class Note {
public:
    using Body = TBody;

    consteval explicit Note(const char* aName) : _Name(aName) {}

    const char* Name() const { return _Name; }
    operator QString() const { return QString::fromLatin1(_Name); }

    friend bool operator==(const QString& aName, Note aNote) { return aName == QLatin1StringView(aNote._Name); }

private:
    const char* _Name;
};

template <class T>
inline constexpr bool IS_OPTIONAL_BODY = false;
template <class T>
inline constexpr bool IS_OPTIONAL_BODY<Optional<T>> = true;

/// A body that must be given: neither NoBody nor Optional.
template <class T>
concept RequiredBody = !std::is_same_v<T, NoBody> && !IS_OPTIONAL_BODY<T>;

} // namespace Orvex
