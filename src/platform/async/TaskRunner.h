#pragma once

#include "platform/async/Task.h"

namespace Orvex {

/// Owns running tasks, which end with it. Every behaviour has one; anything else that animates or waits keeps its own.
class TaskRunner {
public:
    TaskRunner() = default;
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;
    ~TaskRunner() { StopAll(); }

    void Start(Task aTask) { Start({}, std::move(aTask)); }

    /// Stops the running task of that name first, so that at most one runs.
    void Start(const QString& aName, Task aTask);

    void Stop(const QString& aName);
    void StopAll();
    bool IsRunning(const QString& aName) const;

private:
    std::vector<std::shared_ptr<Routine>> _Routines;
};

} // namespace Orvex
