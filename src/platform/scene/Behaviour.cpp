/*
 * Runs the life cycle of code attached to a scene object. Refresh is the centre: it works out
 * whether the behaviour should run, and on a change updates the frame loop and calls OnEnable or
 * OnDisable. Destroy goes through it too, so OnDisable comes before OnDestroy.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/SceneRevision.h"

namespace Orvex {

Behaviour::~Behaviour() {
    // One that is freed without being destroyed leaves the lists of renderers and lamps too.
    SceneRevision::Advance();
}

SceneObject* Behaviour::Object() const {
    // Many behaviours ask in every frame, and the cast is slow on an object made in QML.
    if (QObject* owner = parent(); owner != _Owner) {
        _Owner = owner;
        _Object = qobject_cast<SceneObject*>(owner);
    }
    return _Object;
}

void Behaviour::SetEnabled(bool aIsEnabled) {
    _IsEnabled = aIsEnabled;
    Refresh();
}

bool Behaviour::StartTask(const QString& aName, Task aTask) {
    if (!IsObjectActive())
        return false;
    _Tasks.Start(aName, std::move(aTask));
    return true;
}

void Behaviour::Destroy() {
    // Set before anything else, so a second call does nothing and Refresh sees the object as
    // inactive.
    if (std::exchange(_IsDestroyed, true))
        return;
    Refresh();
    if (_IsAwake)
        RunReporting([this] { OnDestroy(); });
    EndLifetime();
    // Freeing waits for the end of the frame. If the object is destroyed as well, the behaviour is
    // not queued on its own.
    if (!Object()->IsDestroyed())
        FrameLoop::Instance()._Destroyed.emplace_back(this);
}

void Behaviour::Update() {
    PassBy(_HasUpdate);
}

void Behaviour::LateUpdate() {
    PassBy(_HasLateUpdate);
}

// Reached only through the base Update or LateUpdate, so an override that does not call the base
// keeps its place in the step.
void Behaviour::PassBy(bool& aHasStep) {
    aHasStep = false;
    FrameLoop::Instance()._Steps.reset();
}

bool Behaviour::IsObjectActive() const {
    return !_IsDestroyed && Object() && Object()->IsActiveInHierarchy();
}

void Behaviour::AwakeOnce() {
    if (_IsAwake || !IsObjectActive())
        return;
    _IsAwake = true;
    RunReporting([this] { Awake(); });
}

void Behaviour::StartOnce() {
    if (_IsRunning && !std::exchange(_HasStarted, true))
        RunReporting([this] { Start(); });
}

void Behaviour::Refresh() {
    const bool isObjectActive = IsObjectActive();
    // Only an inactive object ends the tasks; disabling the behaviour alone leaves them running.
    if (!isObjectActive)
        _Tasks.StopAll();

    const bool shouldRun = isObjectActive && _IsAwake && _IsEnabled;
    // The new state is stored before the callbacks run, so a Refresh from inside OnEnable finds no
    // change and stops here.
    if (std::exchange(_IsRunning, shouldRun) == shouldRun)
        return;
    SceneRevision::Advance();
    FrameLoop& loop = FrameLoop::Instance();
    if (shouldRun) {
        loop.StartRunning(this);
        // Switching off and on before Start may queue it twice; StartOnce ignores the second
        // entry.
        if (!_HasStarted)
            loop._Unstarted.emplace_back(this);
        RunReporting([this] { OnEnable(); });
    } else {
        loop.StopRunning(this);
        RunReporting([this] { OnDisable(); });
    }
}

} // namespace Orvex
