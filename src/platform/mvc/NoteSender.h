#pragma once

#include "platform/mvc/Note.h"

#include <any>
#include <concepts>
#include <optional>

namespace Orvex {

/// A body that a note of type T takes as it is, or converts without narrowing.
template <class TGiven, class T>
concept BodyFor = std::convertible_to<TGiven, T> && requires(TGiven&& aGiven) {
    T{std::forward<TGiven>(aGiven)};
};

/// Sends notifications through their notes, each with the body that its note declares. Sender delivers them. A body
/// is taken as its note's type, so one of another type, or one that would narrow on the way, does not compile; a type
/// string, where one is given, comes after the body.
template <class Sender>
class NoteSender {
public:
    void SendNotification(Note<NoBody> aNote, NoBody = {}, const QString& aType = {}) const { Post(aNote, {}, aType); }

    template <RequiredBody T, BodyFor<T> TGiven>
    void SendNotification(Note<T> aNote, TGiven&& aBody, const QString& aType = {}) const {
        Post(aNote, T{std::forward<TGiven>(aBody)}, aType);
    }

    template <class T>
    void SendNotification(Note<Optional<T>> aNote, std::type_identity_t<std::optional<T>> aBody = std::nullopt,
                          const QString& aType = {}) const {
        Post(aNote, aBody ? std::any(std::move(*aBody)) : std::any(), aType);
    }

private:
    void Post(const QString& aName, std::any aBody, const QString& aType) const {
        static_cast<const Sender&>(*this).DeliverNote(aName, std::move(aBody), aType);
    }
};

} // namespace Orvex
