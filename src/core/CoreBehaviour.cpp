/*
 * Keeps the application's current behaviour in one shared pointer, which the constructor sets, and
 * fills the logger's static settings from its flags. Awake does the latter, so flags set by the
 * scene before then count.
 */
#include "core/CoreBehaviour.h"

#include "baselib/loading/LoadLog.h"
#include "baselib/logging/DebugLogger.h"

namespace Orvex::Core {
namespace {

using Vosk::StageLib::Utilities::Loading::LoadLog;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

QPointer<CoreBehaviour> instance;

// A variable that is unset or not an integer reads as 0: "2" turns a flag on, "true" does not.
bool IsSet(const char* aVariable) {
    return qEnvironmentVariableIntValue(aVariable) != 0;
}

// The callback is taken by value, so the coroutine owns it across the wait; a reference could
// outlive its target.
Task CallAtEndOfFrame(std::function<void()> aCallback) {
    co_await EndOfFrame();
    aCallback();
}

} // namespace

CoreBehaviour::CoreBehaviour()
    : DebugLogs(IsSet("ORVEX_DEBUG_LOGS")), ForceStagingFeeds(IsSet("ORVEX_STAGING_FEEDS")),
      ForceTestFeeds(IsSet("ORVEX_TEST_FEEDS")) {
    instance = this;
}

CoreBehaviour* CoreBehaviour::Instance() {
    return instance;
}

void CoreBehaviour::InitializeLogger() const {
    DebugLogger::LogTexts = DebugLogs;
    DebugLogger::ThrowErrors = IS_DEBUG_BUILD;
    DebugLogger::ThrowWarnings = false;
    DebugLogger::LogCallback = [](const QString& aText) { qInfo().noquote() << aText; };
    DebugLogger::LogWarningCallback = [](const QString& aText) { qWarning().noquote() << aText; };
    DebugLogger::LogErrorCallback = [](const QString& aText) { qCritical().noquote() << aText; };
    // Categories are only ever turned on here; without the flag they keep their state.
    if (DebugLogs) {
        LoadLog().setEnabled(QtInfoMsg, true);
        LoadLog().setEnabled(QtWarningMsg, true);
    }
}

void CoreBehaviour::WaitOneFrame(std::function<void()> aCallback) {
    StartTask(CallAtEndOfFrame(std::move(aCallback)));
}

} // namespace Orvex::Core
