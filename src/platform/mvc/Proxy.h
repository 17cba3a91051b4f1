#pragma once

#include "platform/mvc/Notifier.h"

namespace Orvex {

/// Holds data under a name. It belongs to the facade it is registered with.
class Proxy : public Notifier, public Lifetime {
public:
    explicit Proxy(QString aName) : _ProxyName(std::move(aName)) {}

    const QString& ProxyName() const { return _ProxyName; }

    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    QString _ProxyName;
};

} // namespace Orvex
