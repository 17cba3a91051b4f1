#pragma once

#include "platform/mvc/Facade.h"

namespace Orvex {

/// What proxies, mediators and commands share: the facade they work for, known from registration or execution on.
class Notifier : public NoteSender<Notifier> {
public:
    virtual ~Notifier() = default;

    Facade& GetFacade() const { return *_Facade; }

    template <class T>
    T* RetrieveProxy(const QString& aName = T::NAME) const {
        return _Facade ? _Facade->RetrieveProxy<T>(aName) : nullptr;
    }

private:
    friend class Facade;
    friend class NoteSender<Notifier>;

    void DeliverNote(const QString& aName, std::any aBody, const QString& aType) const {
        _Facade->DeliverNote(aName, std::move(aBody), aType);
    }

    Facade* _Facade = nullptr;
};

} // namespace Orvex
