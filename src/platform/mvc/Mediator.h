#pragma once

#include "platform/mvc/Notifier.h"

#include <QStringList>

namespace Orvex {

/// Binds a view to the notifications. It belongs to the facade it is registered with, and holds its view in a QPointer.
class Mediator : public Notifier, public Lifetime {
public:
    explicit Mediator(QString aName) : _MediatorName(std::move(aName)) {}

    const QString& MediatorName() const { return _MediatorName; }

    virtual QStringList ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification&) {}
    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    QString _MediatorName;
};

} // namespace Orvex
