#pragma once

#include "platform/device/AnalyticsService.h"

#include <mutex>
#include <variant>

namespace Orvex::Bikes::Model {

/// Stands between the main thread, which raises events, and the worker that starts the analytics service. One lock
/// covers the service and the queue, so no event is lost, doubled or overtaken.
class AnalyticsOutbox {
public:
    struct EventData {
        QString EventName;
        QString Property;
        std::variant<QString, double> Value;
    };

    /// While the service is not started, events beyond this many are dropped.
    static constexpr size_t MAX_CACHED_EVENTS = 1000;

    /// Starts the service and answers the waiting events, which it has sent. Throws what stands in the way.
    std::vector<EventData> Start();

    /// Answers whether the event went out; otherwise it waits.
    bool Send(const EventData& aEvent);
    /// Answers whether the view went out; screen views do not wait.
    bool SendScreenView(const QString& aName, const QString& aClass);

private:
    void Deliver(const EventData& aEvent) const;

    std::mutex _Lock;
    std::optional<AnalyticsService> _Service;
    std::vector<EventData> _CachedEvents;
};

} // namespace Orvex::Bikes::Model
