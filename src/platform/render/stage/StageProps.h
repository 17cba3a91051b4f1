#pragma once

#include "platform/render/stage/StageCostume.h"
#include "platform/render/stage/StageGeometry.h"

namespace Orvex {

/// Keeps the renderer's scene equal to the shot: one flat model for each item.
class StageProps {
public:
    explicit StageProps(StageWorkshop& aWorkshop) : _Workshop(aWorkshop) {}

    void Arrange(const Shot& aShot);

private:
    void ArrangeLamps(const std::vector<Shot::Lamp>& aLamps);
    StageGeometry& GeometryOf(const Shot::Item& aItem);
    StageCostume& CostumeOf(const std::shared_ptr<Material>& aMaterial, const Shot& aShot);

    StageWorkshop& _Workshop;
    /// Each mesh as it is, and wound for a mirroring transform.
    std::map<std::weak_ptr<const Mesh>, std::array<std::unique_ptr<StageGeometry>, 2>, std::owner_less<>> _Geometries;
    /// By the material's name: a spare one of that name has about the right number of models.
    std::multimap<std::pair<QString, StageCostume::Lighting>, StageCostume> _Costumes;
    std::vector<std::unique_ptr<QQuick3DObject>> _Lamps;
};

} // namespace Orvex
