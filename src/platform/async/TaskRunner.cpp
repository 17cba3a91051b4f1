/*
 * Keeps started tasks as routines so that they can be stopped by name or together; finished ones
 * are dropped at the next Start.
 */
#include "platform/async/TaskRunner.h"

#include "platform/async/Routine.h"

#include <algorithm>

namespace Orvex {

void TaskRunner::Start(const QString& aName, Task aTask) {
    if (!aName.isEmpty())
        Stop(aName);
    std::erase_if(_Routines, [](const auto& aRoutine) { return aRoutine->IsOver(); });
    _Routines.push_back(std::make_shared<Routine>(aName, std::move(aTask)));
    // Runs after the routine is listed, so the task can already be found by name during its first
    // stretch.
    _Routines.back()->Resume();
}

void TaskRunner::Stop(const QString& aName) {
    // Stopping may destroy a coroutine whose locals change _Routines, hence the copy.
    for (const auto& routine : std::vector(_Routines))
        if (routine->Name() == aName)
            routine->Stop();
}

void TaskRunner::StopAll() {
    for (const auto& routine : std::exchange(_Routines, {}))
        routine->Stop();
}

bool TaskRunner::IsRunning(const QString& aName) const {
    return std::ranges::any_of(_Routines,
                               [&](const auto& aRoutine) { return aRoutine->Name() == aName && !aRoutine->IsOver(); });
}

} // namespace Orvex
