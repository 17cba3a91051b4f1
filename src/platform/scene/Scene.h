#pragma once

#include "platform/scene/SceneObject.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace Orvex {

/// The one tree of scene objects. Scenes and templates are QML whose root is a scene object.
class Scene {
public:
    static SceneObject* Root();
    static QQmlEngine& Engine();

    /// Adds a QML file's objects under aParent, or at the top of the scene. Throws if the file is faulty.
    static SceneObject* Load(const QUrl& aFile, QQuickItem* aParent = nullptr);

    /// Adds a copy of aTemplate under aParent and answers the copy's T. Throws if the template is missing or faulty.
    template <class T = SceneObject>
    static T* Instantiate(QQmlComponent* aTemplate, QQuickItem* aParent) {
        return InstantiateObject(aTemplate, aParent)->GetComponent<T>();
    }

    /// The searches include inactive objects.
    template <class T = SceneObject>
    static T* Find(const QString& aName) {
        return Root()->Find<T>(aName);
    }

    template <class T>
    static T* FindOfType() {
        return Root()->GetComponentInChildren<T>();
    }

    template <class T>
    static std::vector<T*> FindAllOfType() {
        return Root()->GetComponentsInChildren<T>();
    }

    /// Destroys and frees every object. Not for use inside a frame.
    static void Clear();

private:
    static SceneObject* InstantiateObject(QQmlComponent* aTemplate, QQuickItem* aParent);
};

} // namespace Orvex
