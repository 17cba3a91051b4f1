#pragma once

#include "platform/render/stage/StageGeometry.h"
#include "platform/render/stage/StageMaterials.h"

namespace Orvex {

/// Keeps the renderer's scene equal to the shot: one flat model for each item.
class StageProps {
public:
    StageProps(QQmlEngine& aEngine, QQuickItem& aView);

    void Arrange(const Shot& aShot);

private:
    /// A geometry and the material it wears.
    using Look = std::pair<QObject*, QObject*>;
    using Models = std::multimap<Look, std::unique_ptr<QObject>>;

    QObject& GeometryOf(const Shot::Item& aItem);
    std::unique_ptr<QObject> TakeModel(const Look& aLook, Models& aSpare);

    QQuick3DObject& _Scene;
    StageTemplate _Model;
    StageMaterials _Materials;
    /// Each mesh as it is, and wound for a mirroring transform.
    std::map<std::weak_ptr<const Mesh>, std::array<std::unique_ptr<StageGeometry>, 2>, std::owner_less<>> _Geometries;
    Models _Models;
};

} // namespace Orvex
