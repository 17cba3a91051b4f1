/*
 * Queues events until the analytics service exists, then sends them straight through. Start
 * creates the service and drains the queue under the lock that Send also takes, so a new event
 * goes out behind the queued ones.
 */
#include "model/analytics/AnalyticsOutbox.h"

namespace Orvex::Bikes::Model {

std::vector<AnalyticsOutbox::EventData> AnalyticsOutbox::Start() {
    // A throw here leaves the queue as it was.
    if (const std::optional<QString> obstacle = AnalyticsService::CheckPrerequisites())
        throw std::runtime_error(obstacle->toStdString());

    const std::scoped_lock lock(_Lock);
    _Service.emplace().SetCollectionEnabled(true);
    for (const EventData& event : _CachedEvents)
        Deliver(event);
    return std::exchange(_CachedEvents, {});
}

bool AnalyticsOutbox::Send(const EventData& aEvent) {
    const std::scoped_lock lock(_Lock);
    if (_Service)
        Deliver(aEvent);
    else if (_CachedEvents.size() < MAX_CACHED_EVENTS)
        _CachedEvents.push_back(aEvent);
    return _Service.has_value();
}

bool AnalyticsOutbox::SendScreenView(const QString& aName, const QString& aClass) {
    const std::scoped_lock lock(_Lock);
    if (_Service)
        _Service->LogScreenView(aName, aClass);
    return _Service.has_value();
}

// Callers hold _Lock and have made sure that _Service is set.
void AnalyticsOutbox::Deliver(const EventData& aEvent) const {
    std::visit([&](const auto& aValue) { _Service->LogEvent(aEvent.EventName, aEvent.Property, aValue); },
               aEvent.Value);
}

} // namespace Orvex::Bikes::Model
