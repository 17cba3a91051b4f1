#pragma once

#include "platform/async/Lifetime.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace Orvex {

class Behaviour;

/// A named node of the scene that can be switched on and off and carries behaviours. It belongs to its parent; end it
/// with Destroy(), never with delete, and hold it in a QPointer where it may end first. Plain Qt Quick items may stand
/// between scene objects: the hierarchy looks through them.
class SceneObject : public QQuickItem, public Lifetime {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY nameChanged)
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)

public:
    ~SceneObject() override;

    /// A new object under aParent, or at the top of the scene.
    template <class T = SceneObject>
    static T* Create(const QString& aName, QQuickItem* aParent = nullptr) {
        auto* object = new T;
        object->SetName(aName);
        object->SetParent(aParent);
        return object;
    }

    QString Name() const { return objectName(); }
    void SetName(const QString& aName);

    /// The object's own switch. An object that is off is not drawn, takes no input and no room in a layout.
    bool IsActive() const { return _IsActive; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool aIsActive);

    SceneObject* Parent() const;

    /// Moves the object to the end of aParent's children, or of the scene's top level. Its local placement is kept.
    void SetParent(QQuickItem* aParent);

    std::vector<SceneObject*> Children() const;

    /// The Qt Quick items below aItem that walks through the scene look at. A web view's page is drawn by the web
    /// engine's own items: they hold nothing of the scene, and lack the run-time type information that a build with
    /// type checks needs to call them. So the walk stops at the view.
    static QList<QQuickItem*> ChildItems(const QQuickItem* aItem);

    /// This object and all below it, inactive ones included, parents first.
    std::vector<SceneObject*> Hierarchy() const;

    /// The first descendant of that name and type, inactive ones included.
    template <class T = SceneObject>
    T* Find(const QString& aName) const {
        for (SceneObject* object : Hierarchy())
            if (T* found = object != this && object->Name() == aName ? object->GetComponent<T>() : nullptr)
                return found;
        return nullptr;
    }

    template <class T, class... Args>
    T* AddComponent(Args&&... aArgs) {
        auto* behaviour = new T(std::forward<Args>(aArgs)...);
        Attach(behaviour);
        return behaviour;
    }

    /// The object itself if it is a T, else its first behaviour that is.
    template <class T>
    T* GetComponent() const {
        // Many behaviours look their neighbours up in every frame, so this one lists nothing.
        if (auto* found = dynamic_cast<T*>(const_cast<SceneObject*>(this)))
            return found;
        for (QObject* child : children())
            if (auto* found = IsComponent(child) ? dynamic_cast<T*>(child) : nullptr)
                return found;
        return nullptr;
    }

    /// Every T in Hierarchy().
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> all;
        for (const SceneObject* object : Hierarchy())
            for (QObject* component : object->Components())
                if (auto* found = dynamic_cast<T*>(component))
                    all.push_back(found);
        return all;
    }

    template <class T>
    T* GetComponentInChildren() const {
        const auto all = GetComponentsInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// Takes the object out of the scene at once and frees it at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return _IsDestroyed; }

Q_SIGNALS:
    void nameChanged();
    void activeChanged();

protected:
    /// The object or one above it was switched, moved or destroyed.
    virtual void OnHierarchyChanged() {}

    void itemChange(ItemChange aChange, const ItemChangeData& aData) override;

private:
    friend class Scene;

    std::vector<QObject*> Components() const;
    /// Whether aChild is one of this object's behaviours, not yet destroyed.
    static bool IsComponent(const QObject* aChild);
    void Attach(Behaviour* aBehaviour);
    void Refresh();

    bool _IsActive = true;
    bool _IsDestroyed = false;
};

} // namespace Orvex
