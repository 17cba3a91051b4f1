#pragma once

#include <memory>

#include <QQmlComponent>

namespace Orvex {

/// One of the QML files in this folder. Qt Quick 3D has public C++ classes for few of its objects.
class StageTemplate {
public:
    StageTemplate(QQmlEngine& aEngine, const QString& aName)
        : _Component(&aEngine, QUrl("qrc:/qt/qml/Orvex/Platform/render/stage/" + aName + ".qml")) {}

    std::unique_ptr<QObject> Create(const QVariantMap& aProperties = {}) {
        std::unique_ptr<QObject> object(_Component.createWithInitialProperties(aProperties));
        if (!object)
            throw std::runtime_error(_Component.errorString().toStdString());
        return object;
    }

private:
    QQmlComponent _Component;
};

} // namespace Orvex
