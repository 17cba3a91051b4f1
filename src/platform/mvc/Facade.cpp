/*
 * Keeps facades in a static map by key and runs their registrations and notifications. A proxy or
 * mediator is owned by its facade, replaces its namesake, and gets its facade pointer before its
 * OnRegister runs. DeliverNote looks a name up in _Observers, where mediators' handlers and
 * commands' lambdas sit side by side, and calls them directly.
 */
#include "platform/mvc/Facade.h"

#include "platform/mvc/Mediator.h"
#include "platform/mvc/Proxy.h"
#include "platform/mvc/SimpleCommand.h"

namespace Orvex {

namespace {

std::map<QString, std::unique_ptr<Facade>>& Registry() {
    static std::map<QString, std::unique_ptr<Facade>> facades;
    return facades;
}

template <class T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& aAll, const QString& aName, const QString& (T::*aNameOf)() const) {
    const auto found = std::ranges::find(aAll, aName, aNameOf);
    return found == aAll.end() ? nullptr : found->get();
}

template <class T>
void Remove(std::vector<std::unique_ptr<T>>& aAll, T* aRemoved) {
    if (!aRemoved)
        return;
    // OnRemove runs while the object is still listed. Its place is searched for only afterwards,
    // as OnRemove may change the list.
    aRemoved->OnRemove();
    aRemoved->EndLifetime();
    const auto place = std::ranges::find(aAll, aRemoved, &std::unique_ptr<T>::get);
    // Moved out first, so that the destructor runs once the list no longer holds the entry.
    const std::unique_ptr<T> removed = std::move(*place);
    aAll.erase(place);
}

} // namespace

Facade* Facade::FindInstance(const QString& aKey) {
    const auto found = Registry().find(aKey);
    return found == Registry().end() ? nullptr : found->second.get();
}

Facade& Facade::Adopt(const QString& aKey, std::unique_ptr<Facade> aFacade) {
    // Stored first, so that GetInstance with this key inside InitializeController finds this
    // facade.
    Facade& facade = *(Registry()[aKey] = std::move(aFacade));
    facade.InitializeController();
    return facade;
}

Facade::Facade() = default;

Facade::~Facade() {
    RemoveAll();
}

void Facade::Dispose() {
    RemoveAll();
    // This destroys a registered facade, so no member may be touched afterwards.
    std::erase_if(Registry(), [this](const auto& aEntry) { return aEntry.second.get() == this; });
}

void Facade::RemoveAll() {
    EndLifetime();
    // Notes sent from OnRemove no longer reach these observers. Mediators go before proxies, so
    // they can still retrieve them in OnRemove.
    _Observers.clear();
    while (!_Mediators.empty())
        Remove(_Mediators, _Mediators.back().get());
    while (!_Proxies.empty())
        Remove(_Proxies, _Proxies.back().get());
}

Proxy* Facade::RegisterProxy(std::unique_ptr<Proxy> aProxy) {
    RemoveProxy(aProxy->ProxyName());
    Proxy* proxy = _Proxies.emplace_back(std::move(aProxy)).get();
    proxy->_Facade = this;
    proxy->OnRegister();
    return proxy;
}

Proxy* Facade::FindProxy(const QString& aName) const {
    return FindNamed(_Proxies, aName, &Proxy::ProxyName);
}

void Facade::RemoveProxy(const QString& aName) {
    Remove(_Proxies, FindProxy(aName));
}

Mediator* Facade::RegisterMediator(std::unique_ptr<Mediator> aMediator) {
    RemoveMediator(aMediator->MediatorName());
    Mediator* mediator = _Mediators.emplace_back(std::move(aMediator)).get();
    mediator->_Facade = this;
    for (const QString& name : mediator->ListNotificationInterests())
        _Observers[name].Add(mediator, &Mediator::HandleNotification);
    mediator->OnRegister();
    return mediator;
}

Mediator* Facade::FindMediator(const QString& aName) const {
    return FindNamed(_Mediators, aName, &Mediator::MediatorName);
}

void Facade::RemoveMediator(const QString& aName) {
    Remove(_Mediators, FindMediator(aName));
}

void Facade::RegisterCommand(const QString& aName, CommandFactory aCreate) {
    const bool isNew = _Commands.insert_or_assign(aName, std::move(aCreate)).second;
    // A second factory for a name adds no observer: the lambda looks the factory up at each note,
    // so the latest one runs, once.
    if (isNew)
        _Observers[aName].Add([this](const Notification& aNote) { ExecuteCommand(*_Commands[aNote.Name()](), aNote); });
}

void Facade::ExecuteCommand(SimpleCommand& aCommand, const Notification& aNotification) {
    aCommand._Facade = this;
    aCommand.Execute(aNotification);
}

void Facade::DeliverNote(const QString& aName, std::any aBody, const QString& aType) const {
    // Uses find, as a const method cannot let operator[] add an entry.
    if (const auto observers = _Observers.find(aName); observers != _Observers.end())
        observers->second(Notification(aName, std::move(aBody), aType));
}

} // namespace Orvex
