#pragma once

#include "platform/async/Task.h"

namespace Orvex {

/// A started task, together with the tasks it awaits. Shared between its runner and the queue it waits in.
class Routine : public std::enable_shared_from_this<Routine> {
public:
    Routine(QString aName, Task aTask);

    /// Resumes, in the order in which they began to wait, the routines whose wait in aPhase is over.
    static void ResumeWaiting(Wait::Phase aPhase);

    const QString& Name() const { return _Name; }
    bool IsOver() const { return _IsOver; }

    void Resume();
    void Suspend(std::coroutine_handle<> aAt, Wait::Phase aPhase, std::function<bool()> aIsWaitOver);

    /// A routine stopped from inside itself runs on to its next wait.
    void Stop();

private:
    bool CanResume();

    QString _Name;
    std::optional<Task> _Task;
    std::coroutine_handle<> _ResumeAt;
    std::function<bool()> _IsWaitOver;
    bool _IsExecuting = false;
    bool _IsOver = false;
};

} // namespace Orvex
