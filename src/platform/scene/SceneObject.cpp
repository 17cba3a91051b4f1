#include "platform/scene/SceneObject.h"

#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRevision.h"

#include <algorithm>

namespace Orvex {

namespace {

void CollectBelow(const QQuickItem* aItem, bool aDeep, std::vector<SceneObject*>& aObjects) {
    for (QQuickItem* child : SceneObject::ChildItems(aItem)) {
        auto* object = qobject_cast<SceneObject*>(child);
        if (object && object->IsDestroyed())
            continue;
        if (object)
            aObjects.push_back(object);
        if (!object || aDeep)
            CollectBelow(child, aDeep, aObjects);
    }
}

} // namespace

void SceneObject::SetName(const QString& aName) {
    setObjectName(aName);
    Q_EMIT nameChanged();
}

bool SceneObject::IsActiveInHierarchy() const {
    if (!_IsActive || _IsDestroyed)
        return false;
    const SceneObject* parent = Parent();
    return parent ? parent->IsActiveInHierarchy() : this == Scene::Root();
}

void SceneObject::SetActive(bool aIsActive) {
    if (_IsDestroyed || std::exchange(_IsActive, aIsActive) == aIsActive)
        return;
    setVisible(aIsActive);
    Q_EMIT activeChanged();
    // While QML builds an object its references are not all set; instantiating it refreshes it afterwards.
    if (isComponentComplete())
        Refresh();
}

SceneObject* SceneObject::Parent() const {
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (auto* object = qobject_cast<SceneObject*>(item))
            return object;
    return nullptr;
}

void SceneObject::SetParent(QQuickItem* aParent) {
    QQuickItem* parent = aParent ? aParent : Scene::Root();
    if (parent != parentItem())
        setParentItem(parent);
    else if (QQuickItem* last = parent->childItems().last(); last != this)
        stackAfter(last);
    setParent(parent);
    Refresh();
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    CollectBelow(this, false, children);
    return children;
}

QList<QQuickItem*> SceneObject::ChildItems(const QQuickItem* aItem) {
    return aItem->inherits("QQuickWebView") ? QList<QQuickItem*>() : aItem->childItems();
}

std::vector<SceneObject*> SceneObject::Hierarchy() const {
    std::vector<SceneObject*> objects{const_cast<SceneObject*>(this)};
    CollectBelow(this, true, objects);
    return objects;
}

void SceneObject::Destroy() {
    if (_IsDestroyed)
        return;
    const auto objects = Hierarchy();
    const auto behaviours = GetComponentsInChildren<Behaviour>();
    SceneRevision::Advance();
    for (SceneObject* object : objects)
        object->_IsDestroyed = true;
    for (Behaviour* behaviour : behaviours)
        behaviour->Refresh();
    for (Behaviour* behaviour : behaviours)
        behaviour->Destroy();
    for (SceneObject* object : objects) {
        object->OnHierarchyChanged();
        object->EndLifetime();
    }

    // Hidden items stay with their parent until they are freed, so that bindings to `parent` hold to the end.
    setVisible(false);
    FrameLoop::Instance()._Destroyed.emplace_back(this);
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : Children())
        child->Destroy();
}

std::vector<QObject*> SceneObject::Components() const {
    std::vector<QObject*> components{const_cast<SceneObject*>(this)};
    std::ranges::copy_if(children(), std::back_inserter(components), IsComponent);
    return components;
}

SceneObject::~SceneObject() {
    // Freed, it leaves the tree without a word to itemChange, which is no longer this class's by then.
    SceneRevision::Advance();
}

void SceneObject::itemChange(ItemChange aChange, const ItemChangeData& aData) {
    QQuickItem::itemChange(aChange, aData);
    // Plain items may stand between scene objects, and take those under them along when they move.
    if (aChange == ItemParentHasChanged || aChange == ItemChildAddedChange || aChange == ItemChildRemovedChange)
        SceneRevision::Advance();
}

bool SceneObject::IsComponent(const QObject* aChild) {
    const auto* behaviour = qobject_cast<const Behaviour*>(aChild);
    return behaviour && !behaviour->_IsDestroyed;
}

void SceneObject::Attach(Behaviour* aBehaviour) {
    aBehaviour->setParent(this);
    aBehaviour->AwakeOnce();
    aBehaviour->Refresh();
}

void SceneObject::Refresh() {
    SceneRevision::Advance();
    for (SceneObject* object : Hierarchy())
        object->OnHierarchyChanged();
    // All are created before any is enabled, so an enable step may use its neighbours.
    const auto behaviours = GetComponentsInChildren<Behaviour>();
    for (Behaviour* behaviour : behaviours)
        behaviour->AwakeOnce();
    for (Behaviour* behaviour : behaviours)
        behaviour->Refresh();
}

} // namespace Orvex
