#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include "platform/render/stage/StagePictures.h"

namespace Orvex {

/// Makes the renderer's objects. Qt Quick 3D has public C++ classes for few of them, so they come from the QML files
/// in this folder.
class StageWorkshop {
public:
    StageWorkshop();

    QQuickItem& View() const { return *_View; }
    QQuick3DObject& Scene() const { return *_View->property("scene").value<QQuick3DObject*>(); }

    /// A new object of the scene, from the file of that name.
    std::unique_ptr<QQuick3DObject> Make(const QString& aFile, const QVariantMap& aProperties);

    StagePictures Pictures;

private:
    QObject* Instantiate(const QString& aFile, const QVariantMap& aProperties);

    QQmlEngine _Engine;
    std::unique_ptr<QQuickItem> _View;
};

} // namespace Orvex
