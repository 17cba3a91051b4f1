#pragma once

#include "platform/scene/Behaviour.h"

namespace Orvex::Core {

/// The base of each application's behaviour, of which a scene has one. It sets the logger up and tells Config which
/// environment is in force.
///
/// Unless the scene sets them, the three flags are on when ORVEX_DEBUG_LOGS, ORVEX_STAGING_FEEDS and ORVEX_TEST_FEEDS
/// are 1.
class CoreBehaviour : public Orvex::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool debugLogs MEMBER DebugLogs)
    Q_PROPERTY(bool forceStagingFeeds MEMBER ForceStagingFeeds)
    Q_PROPERTY(bool forceTestFeeds MEMBER ForceTestFeeds)

public:
    bool DebugLogs;
    bool ForceStagingFeeds;
    /// Wins over staging.
    bool ForceTestFeeds;

    CoreBehaviour();

    /// The one constructed last; null once it is gone.
    static CoreBehaviour* Instance();

    void InitializeLogger() const;

    /// Calls aCallback once, when the current frame has been drawn, unless this behaviour has ended by then.
    void WaitOneFrame(std::function<void()> aCallback);

protected:
    void Awake() override { InitializeLogger(); }
};

} // namespace Orvex::Core
