#pragma once

#include <atomic>

#include "platform/storage/Json.h"

namespace Orvex {

/// Where analytics events go: a file in the data folder with one JSON object a line, such as
/// `{"time":"...","event":"Configurator","parameters":{"Start":"Splash Screen"}}`. Nothing leaves the machine.
/// May be used from any thread.
class AnalyticsService {
public:
    static constexpr char SCREEN_VIEW[] = "screen_view";
    static constexpr char SCREEN_NAME[] = "screen_name";
    static constexpr char SCREEN_CLASS[] = "screen_class";

    /// Makes the file if it can. Answers what stands in the way, or nothing when the service is ready. It touches the
    /// disk: run it on a worker.
    static std::optional<QString> CheckPrerequisites();
    static QString FilePath();

    /// Events are dropped until collection is switched on.
    void SetCollectionEnabled(bool aEnabled) { _IsCollecting = aEnabled; }

    void LogEvent(const QString& aEvent, const QString& aParameter, const QString& aValue) const;
    void LogEvent(const QString& aEvent, const QString& aParameter, double aValue) const;
    void LogScreenView(const QString& aScreenName, const QString& aScreenClass) const;

private:
    void Append(const QString& aEvent, const Json& aParameters) const;

    std::atomic<bool> _IsCollecting = false;
};

} // namespace Orvex
