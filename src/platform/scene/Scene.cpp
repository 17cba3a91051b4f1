/*
 * Keeps one root object and one QML engine, each made on first use under the application object,
 * and builds scene objects from QML beneath that root. Load compiles a file and hands it to
 * InstantiateObject, which creates, parents, completes and refreshes the object in that order.
 * Clear empties the tree, then frees what was destroyed.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/FrameLoop.h"

#include <QCoreApplication>
#include <QQmlContext>

#include <stdexcept>

namespace Orvex {

SceneObject* Scene::Root() {
    // The pointer turns null when Runtime deletes the root, so a later call makes a new one.
    static QPointer<SceneObject> root;
    if (!root) {
        root = new SceneObject;
        root->setParent(QCoreApplication::instance());
    }
    return root;
}

QQmlEngine& Scene::Engine() {
    static QPointer<QQmlEngine> engine;
    if (!engine) {
        engine = new QQmlEngine(QCoreApplication::instance());
        engine->addImportPath("qrc:/qt/qml");
    }
    return *engine;
}

SceneObject* Scene::Load(const QUrl& aFile, QQuickItem* aParent) {
    QQmlComponent component(&Engine(), aFile, QQmlComponent::PreferSynchronous);
    return InstantiateObject(&component, aParent);
}

SceneObject* Scene::InstantiateObject(QQmlComponent* aTemplate, QQuickItem* aParent) {
    if (!aTemplate)
        throw std::invalid_argument("No template to instantiate");
    // The template's own context comes first, so that its bindings still find the names around its
    // declaration.
    QQmlContext* context = aTemplate->creationContext();
    QObject* created =
        aTemplate->isReady() ? aTemplate->beginCreate(context ? context : Engine().rootContext()) : nullptr;
    if (!created)
        throw std::runtime_error(aTemplate->errorString().toStdString());

    // The parent is set before the bindings run, so that they can refer to it.
    auto* object = qobject_cast<SceneObject*>(created);
    QQuickItem* parent = aParent ? aParent : Root();
    created->setParent(parent);
    if (object)
        object->setParentItem(parent);
    aTemplate->completeCreate();
    if (!object) {
        delete created;
        throw std::runtime_error("The root of " + aTemplate->url().toString().toStdString() + " is no scene object");
    }
    // SetActive skips its refresh during creation, so behaviours under the object awake here, once
    // every reference is set.
    object->Refresh();
    return object;
}

void Scene::Clear() {
    // A destroy step may itself create an object, as the first use of a shared service does.
    while (!Root()->Children().empty())
        Root()->DestroyChildren();
    FrameLoop::Instance().DeleteDestroyed();
}

} // namespace Orvex
