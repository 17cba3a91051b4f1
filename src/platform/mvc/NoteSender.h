#pragma once

#include "platform/mvc/Note.h"

#include <any>

namespace Orvex {

/// Sends notifications through their notes, each with the body that its note declares. Sender delivers them.
template <class Sender>
class NoteSender {
public:
    void SendNotification(Note<NoBody> aNote, const QString& aType = {}) const { Post(aNote, {}, aType); }

    template <RequiredBody T>
    void SendNotification(Note<T> aNote, std::type_identity_t<T> aBody, const QString& aType = {}) const {
        Post(aNote, std::move(aBody), aType);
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
