/*
 * Loads QML files from the resources and turns them into scene objects, throwing the component's
 * error text when one cannot be created.
 */
#include "platform/render/stage/StageWorkshop.h"

#include <QQmlComponent>

namespace Orvex {

// The engine is declared before the view, so it is ready for this call and outlives the view.
StageWorkshop::StageWorkshop() : _View(qobject_cast<QQuickItem*>(Instantiate("StageView", {}))) {}

std::unique_ptr<QQuick3DObject> StageWorkshop::Make(const QString& aFile, const QVariantMap& aProperties) {
    std::unique_ptr<QQuick3DObject> object(qobject_cast<QQuick3DObject*>(Instantiate(aFile, aProperties)));
    object->setParentItem(&Scene());
    return object;
}

QObject* StageWorkshop::Instantiate(const QString& aFile, const QVariantMap& aProperties) {
    QQmlComponent component(&_Engine, QUrl("qrc:/qt/qml/Orvex/Platform/render/stage/" + aFile + ".qml"));
    QObject* object = component.createWithInitialProperties(aProperties);
    if (!object)
        throw std::runtime_error(component.errorString().toStdString());
    return object;
}

} // namespace Orvex
