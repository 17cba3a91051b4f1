#pragma once

#include "platform/async/Event.h"
#include "platform/mvc/NoteSender.h"
#include "platform/mvc/Notification.h"

#include <map>
#include <memory>

namespace Orvex {

class Mediator;
class Proxy;
class SimpleCommand;

/// One application's proxies, mediators and commands. A notification reaches its observers before SendNotification
/// returns, in the order in which they registered; what an observer throws passes to the sender.
class Facade : public Lifetime, public NoteSender<Facade> {
public:
    using CommandFactory = std::function<std::unique_ptr<SimpleCommand>()>;

    /// The facade kept under aKey, made on first use.
    template <class T = Facade>
    static T& GetInstance(const QString& aKey) {
        Facade* facade = FindInstance(aKey);
        return dynamic_cast<T&>(facade ? *facade : Adopt(aKey, std::make_unique<T>()));
    }

    static Facade* FindInstance(const QString& aKey);

    Facade();
    virtual ~Facade();

    /// Drops a facade of the registry with all that is registered in it. Not for use inside a notification.
    void Dispose();

    /// Stores a new T under its name, replacing any other, and calls its OnRegister.
    template <class T, class... Args>
    T* RegisterProxy(Args&&... aArgs) {
        return static_cast<T*>(RegisterProxy(std::make_unique<T>(std::forward<Args>(aArgs)...)));
    }
    Proxy* RegisterProxy(std::unique_ptr<Proxy> aProxy);

    template <class T>
    T* RetrieveProxy(const QString& aName = T::NAME) const {
        return dynamic_cast<T*>(FindProxy(aName));
    }
    void RemoveProxy(const QString& aName);

    /// Stores a new T under its name, replacing any other, subscribes it to its interests and calls its OnRegister.
    template <class T, class... Args>
    T* RegisterMediator(Args&&... aArgs) {
        return static_cast<T*>(RegisterMediator(std::make_unique<T>(std::forward<Args>(aArgs)...)));
    }
    Mediator* RegisterMediator(std::unique_ptr<Mediator> aMediator);

    template <class T>
    T* RetrieveMediator(const QString& aName = T::NAME) const {
        return dynamic_cast<T*>(FindMediator(aName));
    }
    void RemoveMediator(const QString& aName);

    /// A fresh Command runs for each notification of that name. A name has one command.
    template <class Command>
    void RegisterCommand(const QString& aName) {
        RegisterCommand(aName, [] { return std::make_unique<Command>(); });
    }
    void RegisterCommand(const QString& aName, CommandFactory aCreate);
    void ExecuteCommand(SimpleCommand& aCommand, const Notification& aNotification);

    /// The observers of a name, for listeners that are neither mediator nor command.
    Event<const Notification&>& Observers(const QString& aName) { return _Observers[aName]; }

protected:
    /// Called once, when GetInstance has made the facade.
    virtual void InitializeController() {}

private:
    friend class Notifier;
    friend class NoteSender<Facade>;

    void DeliverNote(const QString& aName, std::any aBody, const QString& aType) const;

    static Facade& Adopt(const QString& aKey, std::unique_ptr<Facade> aFacade);

    Proxy* FindProxy(const QString& aName) const;
    Mediator* FindMediator(const QString& aName) const;
    void RemoveAll();

    std::map<QString, Event<const Notification&>> _Observers;
    std::map<QString, CommandFactory> _Commands;
    std::vector<std::unique_ptr<Proxy>> _Proxies;
    std::vector<std::unique_ptr<Mediator>> _Mediators;
};

} // namespace Orvex
