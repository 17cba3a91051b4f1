#pragma once

#include <QQuick3DObject>

#include "platform/render/stage/Shot.h"
#include "platform/render/stage/StageTemplate.h"

namespace Orvex {

/// The renderer's form of each material, made when first drawn and kept until the material ends.
class StageMaterials {
public:
    StageMaterials(QQmlEngine& aEngine, QQuickItem& aView);

    QObject& Get(const std::shared_ptr<Material>& aMaterial, const Shot& aShot);

    /// Frees what has ended, and outside AR all that holds on to its textures.
    void DropUnused(const Shot& aShot);

private:
    /// Qt 6.4 touches freed memory when a custom material ends before its textures.
    struct TexturesFirst {
        void operator()(QObject* aMaterial) const;
    };
    using Form = std::unique_ptr<QObject, TexturesFirst>;

    struct Forms {
        int Revision = -1;
        Form StudioLit;
        Form VideoLit;
    };

    Form Create(StageTemplate& aTemplate, const Surface& aSurface);
    void AddMap(QObject& aMaterial, const char* aProperty, const SurfaceMap& aMap);
    std::shared_ptr<QQuick3DObject> DataOf(const QImage& aPicture);
    void BindVideoTextures(QObject& aForm, const Material& aMaterial);

    QQuickItem& _View;
    QQuick3DObject& _Scene;
    StageTemplate _StudioLit;
    StageTemplate _VideoLit;
    StageTemplate _Texture;
    std::map<qint64, std::weak_ptr<QQuick3DObject>> _Pictures;
    std::map<std::weak_ptr<Material>, Forms, std::owner_less<>> _Forms;
};

} // namespace Orvex
