#include "platform/scene/Behaviour.h"

namespace Orvex {

Behaviour::~Behaviour() = default;

SceneObject* Behaviour::Object() const {
    return qobject_cast<SceneObject*>(parent());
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
    if (std::exchange(_IsDestroyed, true))
        return;
    Refresh();
    if (_IsAwake)
        RunReporting([this] { OnDestroy(); });
    EndLifetime();
    if (!Object()->IsDestroyed())
        FrameLoop::Instance()._Destroyed.emplace_back(this);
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
    if (!isObjectActive)
        _Tasks.StopAll();

    const bool shouldRun = isObjectActive && _IsAwake && _IsEnabled;
    if (std::exchange(_IsRunning, shouldRun) == shouldRun)
        return;
    FrameLoop& loop = FrameLoop::Instance();
    if (shouldRun) {
        loop._Running.emplace_back(this);
        if (!_HasStarted)
            loop._Unstarted.emplace_back(this);
        RunReporting([this] { OnEnable(); });
    } else {
        std::erase(loop._Running, QPointer(this));
        RunReporting([this] { OnDisable(); });
    }
}

} // namespace Orvex
