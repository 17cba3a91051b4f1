#pragma once

#include "platform/async/TaskRunner.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneObject.h"

namespace Orvex {

/// Code attached to a scene object, in QML (declared inside it) or with AddComponent. It belongs to the object.
///
/// Call order: Awake once, when the object is first active (not in the constructor, which has no object yet);
/// OnEnable and OnDisable as it is switched; Start once, before its first Update; Update and LateUpdate every frame
/// while it is active and enabled; OnDestroy once, if Awake has run.
class Behaviour : public QObject, public Lifetime {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

public:
    ~Behaviour() override;

    SceneObject* Object() const;
    QString Name() const { return Object()->Name(); }

    template <class T>
    T* GetComponent() const {
        return Object()->GetComponent<T>();
    }

    bool IsEnabled() const { return _IsEnabled; }
    void SetEnabled(bool aIsEnabled);
    bool IsActiveAndEnabled() const { return _IsRunning; }

    /// Tasks end when the object is switched off or destroyed. On an object that is not active in the hierarchy none
    /// starts, and the answer is false. A name replaces the running task of that name.
    bool StartTask(Task aTask) { return StartTask({}, std::move(aTask)); }
    bool StartTask(const QString& aName, Task aTask);
    void StopTask(const QString& aName) { _Tasks.Stop(aName); }
    void StopAllTasks() { _Tasks.StopAll(); }
    bool IsTaskRunning(const QString& aName) const { return _Tasks.IsRunning(aName); }

    /// Ends this behaviour alone; it is freed at the end of the frame.
    void Destroy();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// Left as they are, these tell the frame loop, which from then on passes this behaviour by in that step.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class FrameLoop;
    friend class SceneObject;

    bool IsObjectActive() const;
    void AwakeOnce();
    void StartOnce();
    void Refresh();
    void PassBy(bool& aHasStep);

    TaskRunner _Tasks;
    /// The parent, and the scene object that it is, if it is one.
    mutable QObject* _Owner = nullptr;
    mutable SceneObject* _Object = nullptr;
    bool _IsEnabled = true;
    bool _IsAwake = false;
    bool _IsRunning = false;
    bool _HasStarted = false;
    bool _HasUpdate = true;
    bool _HasLateUpdate = true;
    bool _IsDestroyed = false;
};

} // namespace Orvex
